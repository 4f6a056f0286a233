/*
 * Paints one caption with a two-pixel divider at its right edge and reports left double clicks.
 * The setters store the caption and alignment and call update, so painting happens later in
 * paintEvent from the stored values. Width is either fixed or open, and the last call to
 * SetPaneWidth or SetFillRest decides the size limits.
 */
#include "StatusPane.h"

#include <QMouseEvent>
#include <QPainter>

StatusPane::StatusPane(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void StatusPane::SetCaption(const QString &caption)
{
    if (caption == Text)
        return;
    Text = caption;
    update();
}

void StatusPane::SetPaneWidth(int width)
{
    setFixedWidth(width);
}

void StatusPane::SetFillRest(bool fill)
{
    Fill = fill;
    if (fill) {
        // setFixedWidth sets both the minimum and the maximum, so both must be lifted before the
        // Expanding policy can have an effect.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
}

void StatusPane::SetTextAlignment(Qt::Alignment alignment)
{
    Alignment = alignment;
    update();
}

// The bar paints the gradient behind; a pane adds its caption and a sunken divider.
void StatusPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(area.topRight() - QPoint(1, 0), area.bottomRight() - QPoint(1, 0));
    painter.setPen(palette().color(QPalette::WindowText));
    // In a pane 100 pixels wide the caption may use columns 2 to 95, which keeps it clear of the
    // divider in columns 98 and 99.
    const QRect textArea = area.adjusted(kTextMargin, 0, -kTextMargin - 2, 0);
    painter.drawText(textArea, static_cast<int>(Alignment) | Qt::TextSingleLine, Text);
}

void StatusPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(event->position().toPoint());
    QWidget::mouseDoubleClickEvent(event);
}
