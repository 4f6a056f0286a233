#include "SingleInstance.h"

#include "SingleInstanceSocket.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The first copy may still be between taking the lock and listening.
constexpr int kAskTimeoutMs = 2000;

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
    Result = SingleInstanceSocket::Ask(SocketPath(Key), QDeadlineTimer(kAskTimeoutMs))
        ? Outcome::Second
        : Outcome::SecondUnheard;
    return Result;
}

void SingleInstance::Listen()
{
    Listener = SingleInstanceSocket::Listen(SocketPath(Key), [this] { emit ActivateRequested(); });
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
