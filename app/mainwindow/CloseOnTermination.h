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
    // One per process: the signal handlers write into this object's pipe.
    explicit CloseOnTermination(QWidget *window, QObject *parent = nullptr);
    ~CloseOnTermination() override;

private:
    void OnSignal();
    void OnCommitData(QSessionManager &manager);

    QWidget *Window;
    QSocketNotifier *Notifier = nullptr;
};
