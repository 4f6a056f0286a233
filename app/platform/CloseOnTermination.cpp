#include "CloseOnTermination.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end is all a signal handler may touch: it only writes one byte, and the event
// loop does the closing.
int g_signalPipe[2] = { -1, -1 };

extern "C" void OnTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

void InstallHandler(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

void RestoreHandler(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

CloseOnTermination::CloseOnTermination(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        Notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
        connect(Notifier, &QSocketNotifier::activated, this, &CloseOnTermination::OnSignal);
        InstallHandler(SIGTERM);
        InstallHandler(SIGHUP);
    }
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &CloseOnTermination::OnCommitData);
}

CloseOnTermination::~CloseOnTermination()
{
    if (!Notifier)
        return;
    RestoreHandler(SIGTERM);
    RestoreHandler(SIGHUP);
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
}

// Every event loop ends, the nested ones of open dialogs and message boxes too, and a
// dialog opened from here on returns at once: neither a modal window nor a question of the
// close query can hold the process. The close query still runs and saves.
void CloseOnTermination::OnSignal()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[1], &byte, 1);
    if (Terminating)
        return;
    Terminating = true;
    QCoreApplication::exit(0);
    if (Window)
        Window->close();
}

// The session is ending: the window's close query saves; a refused close (the user chose
// to keep the window after a failed save) asks the session manager to cancel.
void CloseOnTermination::OnCommitData(QSessionManager &manager)
{
    if (!Window || !Window->isVisible())
        return;
    if (manager.allowsInteraction()) {
        const bool closed = Window->close();
        manager.release();
        if (!closed)
            manager.cancel();
    } else {
        Window->close();
    }
}
