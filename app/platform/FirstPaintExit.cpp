#include "FirstPaintExit.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintExit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the painted window is flushed to the screen first. Ends
            // without the close query: a measurement must not save settings or data.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void ExitAtFirstPaintIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("LORVANE_EXIT_AT_FIRST_PAINT"))
        window->installEventFilter(new FirstPaintExit(window));
}
