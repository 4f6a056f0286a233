#include "CalendarPainting.h"

#include <QPainter>
#include <QPalette>

namespace {

constexpr const char16_t *kWeekdayNames[] = { u"日", u"月", u"火", u"水", u"木", u"金", u"土" };

} // namespace

QString WeekdayName(int index)
{
    return QString::fromUtf16(kWeekdayNames[((index % 7) + 7) % 7]);
}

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
