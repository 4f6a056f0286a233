// Closes a window through its normal close (so its close query saves everything) when
// the desktop session ends or the process receives SIGTERM or SIGHUP.
#pragma once

#include <QObject>

class QSessionManager;
class QSocketNotifier;
class QWidget;

class CloseOnTermination : public QObject
{
    Q_OBJECT

public:
    // One per process: the signal handlers write into this object's pipe. Created before
    // the window, so a signal during start-up closes the window once the loop runs.
    explicit CloseOnTermination(QObject *parent = nullptr);
    ~CloseOnTermination() override;

    void SetWindow(QWidget *window) { Window = window; }
    // Whether a termination came; the process must then end rather than start (or go on
    // with) its event loop.
    bool Requested() const { return Terminating; }

private:
    void OnSignal();
    void OnCommitData(QSessionManager &manager);

    QWidget *Window = nullptr;
    bool Terminating = false;
    QSocketNotifier *Notifier = nullptr;
};
