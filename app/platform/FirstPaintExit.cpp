#include "FirstPaintExit.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class FirstPaintExit : public QObject
{
public:
    FirstPaintExit(QWidget *window, std::function<void()> release)
        : QObject(window)
        , Release(std::move(release))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the painted window is flushed to the screen first. Ends
            // without the close query: a measurement must not save settings or data.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (Release)
                        Release();
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> Release;
};

} // namespace

void ExitAtFirstPaintIfAsked(QWidget *window, std::function<void()> release)
{
    if (qEnvironmentVariableIsSet("LORVANE_EXIT_AT_FIRST_PAINT"))
        window->installEventFilter(new FirstPaintExit(window, std::move(release)));
}
