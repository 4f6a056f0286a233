/*
 * Runs the frame's own resize first, then the optional OnResize handler.
 */
#include "Panel.h"

Panel::Panel(const QString &name, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
}

void Panel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (OnResize)
        OnResize();
}
