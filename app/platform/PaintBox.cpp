#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter);
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

// The handlers tell a double click by the event type, as the form's mouse-down did by its
// shift state.
void PaintBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

void PaintBox::resizeEvent(QResizeEvent *)
{
    if (OnResize)
        OnResize();
}
