#include "SingleInstanceSocket.h"

#ifdef Q_OS_LINUX

#include <QByteArray>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView kRequest = "activate\n";
constexpr QByteArrayView kRequestWord = "activate";
// A request is one short line: a peer that sends more without a line break is not a copy.
constexpr qsizetype kMaxLine = 64;

std::optional<sockaddr_un> AddressOf(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path)))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

const sockaddr *AsSocketAddress(const sockaddr_un &address)
{
    return reinterpret_cast<const sockaddr *>(&address);
}

// One accepted connection: reads its first line, hands on a request, then closes.
class Connection final : public QObject
{
public:
    Connection(int fd, const std::function<void()> &onRequest, QObject *parent)
        : QObject(parent)
        , Fd(fd)
        , OnRequest(onRequest)
        , Notifier(fd, QSocketNotifier::Read)
    {
        connect(&Notifier, &QSocketNotifier::activated, this, &Connection::ReadAvailable);
    }

    ~Connection() override
    {
        Notifier.setEnabled(false);
        ::close(Fd);
    }

private:
    void ReadAvailable()
    {
        char buffer[kMaxLine];
        for (;;) {
            const ssize_t count = ::read(Fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (count > 0) {
                Line.append(buffer, count);
                const qsizetype end = Line.indexOf('\n');
                if (end < 0 && Line.size() < kMaxLine)
                    continue;
                if (end >= 0 && Line.first(end).startsWith(kRequestWord))
                    OnRequest();
            }
            // The line is complete, the peer is gone, or it sent too much.
            Notifier.setEnabled(false);
            deleteLater();
            return;
        }
    }

    const int Fd;
    const std::function<void()> OnRequest;
    QSocketNotifier Notifier;
    QByteArray Line;
};

class Listener final : public QObject
{
public:
    Listener(int fd, QByteArray path, std::function<void()> onRequest)
        : Fd(fd)
        , Path(std::move(path))
        , OnRequest(std::move(onRequest))
        , Notifier(fd, QSocketNotifier::Read)
    {
        connect(&Notifier, &QSocketNotifier::activated, this, &Listener::AcceptAll);
    }

    ~Listener() override
    {
        Notifier.setEnabled(false);
        ::unlink(Path.constData());
        ::close(Fd);
    }

private:
    void AcceptAll()
    {
        for (;;) {
            const int connection = ::accept4(Fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection >= 0) {
                new Connection(connection, OnRequest, this);
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Nothing more waiting, or no descriptor free: the notifier comes back.
            return;
        }
    }

    const int Fd;
    const QByteArray Path;
    const std::function<void()> OnRequest;
    QSocketNotifier Notifier;
};

} // namespace

namespace SingleInstanceSocket {

std::unique_ptr<QObject> Listen(const QString &path, std::function<void()> onRequest)
{
    const QByteArray name = QFile::encodeName(path);
    const std::optional<sockaddr_un> address = AddressOf(name);
    if (!address) {
        qWarning("Single-instance socket path too long: %s", name.constData());
        return nullptr;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        qWarning("Single-instance socket not created: %s", std::strerror(errno));
        return nullptr;
    }
    // The socket file takes this mode when bound, so other users can never connect to it.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    // Our caller holds the lock, so a file here is the leftover of a killed copy.
    ::unlink(name.constData());
    if (::bind(fd, AsSocketAddress(*address), sizeof *address) != 0
        || ::listen(fd, SOMAXCONN) != 0) {
        qWarning("Single-instance socket not listening at %s: %s", name.constData(),
                 std::strerror(errno));
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<Listener>(fd, name, std::move(onRequest));
}

bool SendOnce(const QString &path)
{
    const std::optional<sockaddr_un> address = AddressOf(QFile::encodeName(path));
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Refused or missing while the first copy is between taking the lock and listening; a
    // full backlog fails at once too (Linux never leaves a local connect in progress).
    const bool sent = ::connect(fd, AsSocketAddress(*address), sizeof *address) == 0
        && ::send(fd, kRequest.data(), size_t(kRequest.size()), MSG_NOSIGNAL) == kRequest.size();
    ::close(fd);
    return sent;
}

} // namespace SingleInstanceSocket

#endif
