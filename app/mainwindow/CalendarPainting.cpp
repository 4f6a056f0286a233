#include "CalendarPainting.h"

#include <QPainter>
#include <QPalette>

void TextOut(QPainter &painter, int x, int y, const QString &text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

// The outer edge of a raised border: the light 3-D colour (Midlight; Light is the inner
// edge's highlight) and the dark shadow.
void DrawRaisedEdge(QPainter &painter, const QRect &box)
{
    const QPalette palette;
    painter.setPen(palette.color(QPalette::Midlight));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(palette.color(QPalette::Shadow));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}
