#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView kActivateRequest = "activate\n";
// The first copy may still be between taking the lock and listening.
constexpr int kAskTimeoutMs = 2000;
constexpr int kAskRetryMs = 100;

QString UserId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

QString LockFilePath(const QString &socketPath)
{
    return socketPath + u".lock"_s;
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , Key(key)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPath(const QString &key)
{
    // Qt checks that the runtime folder is the user's own with mode 0700, or gives none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + key + u'-' + UserId();
}

SingleInstance::Outcome SingleInstance::Start()
{
    if (Started)
        return Result;
    Started = true;
    const QString path = SocketPath(Key);
    Lock = std::make_unique<QLockFile>(LockFilePath(path));
    // A lock left by a copy that was killed names a dead process and counts as free.
    if (Lock->tryLock(0)) {
        Listen();
        Result = Outcome::First;
        return Result;
    }
    if (Lock->error() != QLockFile::LockFailedError) {
        // No lock can be taken at all (no writable folder): run rather than refuse.
        qWarning("Single-instance lock not available: error %d", int(Lock->error()));
        Lock.reset();
        Listen();
        Result = Outcome::First;
        return Result;
    }
    Lock.reset();
    Result = AskFirstCopy() ? Outcome::Second : Outcome::SecondUnheard;
    return Result;
}

bool SingleInstance::Listen()
{
    const QString path = SocketPath(Key);
    Server = new QLocalServer(this);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket file under this path is a killed copy's leftover.
    QLocalServer::removeServer(path);
    if (!Server->listen(path)) {
        qWarning("Single-instance server not listening: %s", qPrintable(Server->errorString()));
        return false;
    }
    connect(Server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return true;
}

bool SingleInstance::AskFirstCopy() const
{
    const QString path = SocketPath(Key);
    QDeadlineTimer deadline(kAskTimeoutMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(kAskRetryMs)) {
            socket.write(kActivateRequest.data(), kActivateRequest.size());
            const bool sent = socket.waitForBytesWritten(kAskRetryMs * 5);
            socket.disconnectFromServer();
            if (sent)
                return true;
        }
        QThread::msleep(kAskRetryMs);
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket *socket = Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto read = [this, socket] {
            if (socket->canReadLine() && socket->readLine().startsWith("activate"))
                emit ActivateRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}

void SingleInstance::BringToFront(QWidget *window)
{
    if (window == nullptr)
        return;
    // Restore as it was before minimising: a maximised window comes back maximised.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
