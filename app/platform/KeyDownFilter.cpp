/*
 * Passes a watched widget's key presses to a handler before the widget sees them.
 */
#include "KeyDownFilter.h"

#include <QKeyEvent>
#include <QWidget>

void KeyDownFilter::Install(QWidget *widget, Handler handler)
{
    widget->installEventFilter(new KeyDownFilter(widget, std::move(handler)));
}

KeyDownFilter::KeyDownFilter(QWidget *widget, Handler handler)
    : QObject(widget)
    , OnKeyDown(std::move(handler))
{ }

bool KeyDownFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Other events skip the handler; the handler must not be empty, since calling it would throw.
    if (event->type() == QEvent::KeyPress && OnKeyDown(static_cast<QKeyEvent *>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}
