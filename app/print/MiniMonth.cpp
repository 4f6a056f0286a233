/*
 * Draws a compact month whose measures all derive from the given box, so one routine serves any
 * size. The title and weekday names come first, then a line, then the day numbers. Names and days
 * both place their columns by the week start in the options, which keeps each number under its
 * weekday.
 */
#include "MiniMonth.h"

#include "Holiday.h"
#include "PageCanvas.h"
#include "PaperColors.h"
#include "PrintDay.h"
#include "PrintOptions.h"

#include <QDate>

using namespace Qt::StringLiterals;

QString PrintWeekdayName(int index)
{
    static const QString kNames[]
        = { u"日"_s, u"月"_s, u"火"_s, u"水"_s, u"木"_s, u"金"_s, u"土"_s };
    // The remainder of a negative number is negative in C++, so 7 is added before the second one:
    // -1 gives 6, Saturday.
    return kNames[((index % 7) + 7) % 7];
}

int ColumnOfWeekday(int weekday, int startWeekIndex)
{
    // With a week starting on Monday (1), Sunday (1) gives -1 and so column 6, the last one.
    return ((weekday - 1 - startWeekIndex) % 7 + 7) % 7;
}

void DrawMiniMonth(PageCanvas &canvas, const QRectF &box, int year, int month, const QString &title,
                   const PrintOptions &options, const PaperColors &paper, PrintCalendar &calendar)
{
    QPainter &painter = canvas.Painter;
    const double rowHeight = box.height() / 8;
    const double cellWidth = box.width() / 7;
    const QFont &base = options.Fonts[FontIndex::DateFont];
    const QFont titleFont = canvas.Sized(options.Fonts[FontIndex::BaseFont], rowHeight * 0.8, true);
    const QFont dayFont = canvas.Sized(base, rowHeight * 0.62);

    canvas.FitText(QRectF(box.left(), box.top(), box.width(), rowHeight), title, titleFont,
                   paper.Text, Qt::AlignHCenter | Qt::AlignVCenter);

    const double namesTop = box.top() + rowHeight * 1.1;
    for (int column = 0; column < 7; ++column) {
        const int index = (options.StartWeekIndex + column) % 7;
        const QRectF cell(box.left() + column * cellWidth, namesTop, cellWidth, rowHeight);
        // Names count from 0 for Sunday while DayColor takes 1 for Sunday, hence the added 1.
        canvas.FitText(cell, PrintWeekdayName(index), dayFont, paper.DayColor(index + 1, false),
                       Qt::AlignCenter);
    }
    painter.setPen(QPen(paper.Grid, canvas.Mm(0.15)));
    painter.drawLine(QPointF(box.left(), namesTop + rowHeight),
                     QPointF(box.right(), namesTop + rowHeight));

    const int firstColumn = ColumnOfWeekday(WeekdayOfDate(year, month, 1), options.StartWeekIndex);
    const int days = MonthDays(year, month);
    for (int day = 1; day <= days; ++day) {
        // In a month that starts in column 3, day 5 has cell index 7, which is row 1, column 0.
        const int cellIndex = firstColumn + day - 1;
        const int row = cellIndex / 7;
        const QRectF cell(box.left() + (cellIndex % 7) * cellWidth,
                          namesTop + rowHeight * (1.1 + row), cellWidth, rowHeight);
        const QDate date(year, month, day);
        const bool holiday = calendar.IsHoliday(date);
        if (holiday) {
            // The shorter side sets the diameter, so the tint stays a circle inside its cell. It
            // is drawn before the number, which would otherwise be covered.
            const double side = std::min(cell.width(), cell.height()) * 0.92;
            painter.setPen(Qt::NoPen);
            painter.setBrush(paper.HolidayTint);
            painter.drawEllipse(
                QRectF(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side));
            // The painter is shared, so the brush is reset to keep the tint out of shapes drawn
            // later.
            painter.setBrush(Qt::NoBrush);
        }
        canvas.FitText(cell, QString::number(day), dayFont,
                       paper.DayColor(WeekdayOfDate(year, month, day), holiday), Qt::AlignCenter);
    }
}
