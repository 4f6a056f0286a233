#include "DesktopSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Generous: on a loaded machine a server start can take many seconds.
constexpr int kStartDeadlineMs = 60000;

struct Spawn
{
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment; // NAME=value added to this process's own
    int DisplayFd = -1; // passed on as descriptor 3
    std::string LogPath; // stdout and stderr; empty keeps them
};

// Forks and executes; the child dies with this process, so no server outlives a crashed
// test.
pid_t SpawnProcess(const Spawn &spawn)
{
    // The given variables replace inherited ones of the same name.
    std::vector<std::string> environment = spawn.Environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string inherited(*entry);
        const std::string name = inherited.substr(0, inherited.find('=') + 1);
        const bool replaced
            = std::any_of(spawn.Environment.begin(), spawn.Environment.end(),
                          [&name](const std::string &given) { return given.starts_with(name); });
        if (!replaced)
            environment.push_back(inherited);
    }
    std::vector<char *> argv;
    for (const std::string &argument : spawn.Arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);

    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(127);
    if (spawn.DisplayFd >= 0)
        ::dup2(spawn.DisplayFd, 3);
    if (!spawn.LogPath.empty()) {
        const int log = ::open(spawn.LogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) {
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
        }
    }
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

void Stop(pid_t &pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

bool HasEnded(pid_t pid)
{
    return ::waitpid(pid, nullptr, WNOHANG) == pid;
}

} // namespace

DesktopSession::~DesktopSession()
{
    Stop(WindowManagerPid);
    Stop(ServerPid);
}

bool DesktopSession::Start(QString *error)
{
    if (!Folder.isValid()) {
        *error = u"no temporary folder"_s;
        return false;
    }
    return StartServer(error) && StartWindowManager(error);
}

// Xvfb picks a free display itself and writes its number to descriptor 3 once it accepts
// connections: no guessed numbers, no race with other servers.
bool DesktopSession::StartServer(QString *error)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *error = u"pipe: "_s + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    Spawn server;
    server.Arguments = { "Xvfb",        "-displayfd", "3",   "-screen", "0",
                         "1280x800x24", "-nolisten",  "tcp", "-noreset" };
    server.DisplayFd = pipeFds[1];
    server.LogPath = Folder.filePath(u"xvfb.log"_s).toStdString();
    ServerPid = SpawnProcess(server);
    ::close(pipeFds[1]);

    QByteArray number;
    QDeadlineTimer deadline(kStartDeadlineMs);
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd readable = { pipeFds[0], POLLIN, 0 };
        if (::poll(&readable, 1, 200) <= 0)
            continue;
        char buffer[16];
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break; // the server ended without a display
        number.append(buffer, got);
    }
    ::close(pipeFds[0]);
    if (!number.endsWith('\n')) {
        *error = u"Xvfb did not start: "_s + ServerLog();
        return false;
    }
    DisplayName = u':' + QString::fromLatin1(number.trimmed());
    return true;
}

// openbox runs its start-up command once it manages the screen; the command leaves a file.
bool DesktopSession::StartWindowManager(QString *error)
{
    const QString ready = Folder.filePath(u"ready"_s);
    Spawn manager;
    manager.Arguments = { "openbox", "--sm-disable", "--startup", "touch " + ready.toStdString() };
    // No user configuration or cache: the stock settings, the same on every machine.
    manager.Environment = { "DISPLAY=" + DisplayName.toStdString(),
                            "XDG_CONFIG_HOME=" + Folder.filePath(u"config"_s).toStdString(),
                            "XDG_CACHE_HOME=" + Folder.filePath(u"cache"_s).toStdString() };
    manager.LogPath = Folder.filePath(u"openbox.log"_s).toStdString();
    WindowManagerPid = SpawnProcess(manager);

    QDeadlineTimer deadline(kStartDeadlineMs);
    while (!QFile::exists(ready)) {
        if (deadline.hasExpired() || HasEnded(WindowManagerPid)) {
            WindowManagerPid = -1;
            QFile log(Folder.filePath(u"openbox.log"_s));
            log.open(QIODevice::ReadOnly);
            *error = u"openbox did not start: "_s + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

QString DesktopSession::ServerLog() const
{
    QFile log(Folder.filePath(u"xvfb.log"_s));
    log.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(log.readAll());
}
