/*
 * Darkens a window by painting translucent black over its client area. ShowCover fits the cover to
 * the parent, and an event filter on the parent then keeps it fitted.
 */
#include "CoverOverlay.h"

#include <QEvent>
#include <QPainter>

CoverOverlay::CoverOverlay(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("CoverOverlay"));
    // The cover takes no input of its own: the notice above it is modal anyway.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Qt does not resize a child with its parent, so the parent's resize events are watched.
    window->installEventFilter(this);
}

void CoverOverlay::SetAlpha(int alpha)
{
    // Values wrap rather than clamp: 256 becomes 0 and -1 becomes 255.
    Opacity = alpha & 0xFF;
    update();
}

void CoverOverlay::ShowCover()
{
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

void CoverOverlay::HideCover()
{
    hide();
}

void CoverOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, Opacity));
}

bool CoverOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
