/*
 * Paints a full calendar page for one month: a header with the large month number and the two
 * neighbouring months, a row of weekday names, and a grid with one cell per day. PaintMonthPage
 * divides the canvas area and asks the calendar for each day's data, then PaintDayCell fills the
 * cell from the top down, notes last. Fonts are sized from the boxes they go in, so the layout
 * follows the paper size and orientation. The grid lines are drawn after the cells.
 */
#include "MonthPage.h"

#include "DayNotes.h"
#include "Holiday.h"
#include "MiniMonth.h"
#include "Moonage.h"
#include "PageCanvas.h"
#include "PaperColors.h"
#include "PrintDay.h"
#include "PrintOptions.h"
#include "Wareki.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Notes are printed at the memo font's size, within these bounds in points.
constexpr double kMinNotePoints = 5.5;
constexpr double kMaxNotePoints = 9.0;

// Reserves the right corner for the two small months first; the year, era and month sign then
// share what is left beside the large number.
void PaintHeader(PageCanvas &canvas, const QRectF &box, int year, int month,
                 const PrintOptions &options, const PaperColors &paper, PrintCalendar &calendar)
{
    const QFont &base = options.Fonts[FontIndex::BaseFont];
    // The neighbouring months sit in the right corner, as wide as they need for their height.
    const double miniHeight = box.height() * 0.92;
    // The cap keeps the two small months within 44 percent of the header's width, apart from the
    // gaps, when the header is high and narrow.
    const double miniWidth = std::min(miniHeight * 1.15, box.width() * 0.22);
    const double gap = canvas.Mm(4);
    // Date arithmetic carries the year over, so January 2024 is preceded by December 2023.
    const QDate previous = QDate(year, month, 1).addMonths(-1);
    const QDate next = QDate(year, month, 1).addMonths(1);
    const double miniTop = box.top() + (box.height() - miniHeight) / 2;
    DrawMiniMonth(canvas, QRectF(box.right() - 2 * miniWidth - gap, miniTop, miniWidth, miniHeight),
                  previous.year(), previous.month(),
                  u"%1年%2月"_s.arg(previous.year()).arg(previous.month()), options, paper,
                  calendar);
    DrawMiniMonth(canvas, QRectF(box.right() - miniWidth, miniTop, miniWidth, miniHeight),
                  next.year(), next.month(), u"%1年%2月"_s.arg(next.year()).arg(next.month()),
                  options, paper, calendar);

    // The month large, the year and the era year beside it.
    QPainter &painter = canvas.Painter;
    const QFont bigFont = canvas.Sized(base, box.height() * 0.78, true);
    const QString number = QString::number(month);
    // The measured width decides where the texts beside the number start, so a month with two
    // digits pushes them to the right.
    const double numberWidth = canvas.TextWidth(number, bigFont);
    painter.setFont(bigFont);
    painter.setPen(paper.Text);
    painter.drawText(QRectF(box.left(), box.top(), numberWidth, box.height()),
                     Qt::AlignLeft | Qt::AlignBottom, number);
    const QFont unitFont = canvas.Sized(base, box.height() * 0.3, true);
    const double unitLeft = box.left() + numberWidth + canvas.Mm(1.5);
    // Takes off both small months, the gap between them and a second gap that separates them from
    // the text.
    const double textWidth = box.right() - 2 * miniWidth - 2 * gap - unitLeft;
    // The three texts share one left edge in separate bands of the header's height: the year from
    // 0.08 to 0.33, the era from 0.33 to 0.53, and this sign from 0.58 to 0.96. Changing one band
    // means checking the others.
    canvas.FitText(
        QRectF(unitLeft, box.top() + box.height() * 0.58, textWidth, box.height() * 0.38), u"月"_s,
        unitFont, paper.Text, Qt::AlignLeft | Qt::AlignBottom);
    const QFont yearFont = canvas.Sized(base, box.height() * 0.2, true);
    canvas.FitText(
        QRectF(unitLeft, box.top() + box.height() * 0.08, textWidth, box.height() * 0.25),
        u"%1年"_s.arg(year), yearFont, paper.Text, Qt::AlignLeft | Qt::AlignVCenter);
    if (options.Choices.Wareki) {
        const QFont eraFont = canvas.Sized(base, box.height() * 0.14);
        canvas.FitText(
            QRectF(unitLeft, box.top() + box.height() * 0.33, textWidth, box.height() * 0.2),
            WarekiOfMonth(year, month), eraFont, paper.Faint, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Works downwards from a top strip with number, rokuyo and moon. Below it, y marks the first free
// position; each printed line moves it on, and the notes get the height that remains.
void PaintDayCell(PageCanvas &canvas, const QRectF &cell, const PrintDay &day,
                  const PrintOptions &options, const PaperColors &paper)
{
    QPainter &painter = canvas.Painter;
    const double pad = canvas.Mm(1.2);
    const QRectF inner = cell.adjusted(pad, pad * 0.7, -pad, -pad * 0.7);
    // The holiday's name doubles as the flag: an empty name means an ordinary day.
    const bool holiday = !day.Holiday.isEmpty();
    const QColor dayColor = paper.DayColor(day.Weekday, holiday);

    // Day number top left, moon top right, rokuyo between them.
    const double numberHeight = std::min(cell.height() * 0.2, cell.width() * 0.3);
    const QFont numberFont
        = canvas.Sized(options.Fonts[FontIndex::DateFont], numberHeight * 0.95, true);
    const QString number = QString::number(day.Date.day());
    const double numberWidth = canvas.TextWidth(number, numberFont);
    painter.setFont(numberFont);
    painter.setPen(dayColor);
    painter.drawText(QRectF(inner.left(), inner.top(), numberWidth * 1.2, numberHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, number);

    // The moon is placed in whole units, so its size is rounded first and its left edge is then
    // counted back from the rounded right edge.
    const int moonSize = int(std::lround(std::min(numberHeight * 0.9, inner.width() * 0.3)));
    const int moonX = int(std::lround(inner.right())) - moonSize;
    const int moonY = int(std::lround(inner.top() + (numberHeight - moonSize) / 2));
    DrawMoon(painter, moonX, moonY, moonSize, day.Phase, paper.MoonLit, paper.MoonShadow,
             Qt::white);

    const QFont smallFont = canvas.Sized(options.Fonts[FontIndex::BaseFont],
                                         std::min(numberHeight * 0.36, canvas.Mm(3.2)));
    const double smallLine = canvas.LineHeight(smallFont);
    const double rokuyoLeft = inner.left() + numberWidth + canvas.Mm(1);
    // The room ends half a millimetre before the moon, so this text depends on both the number's
    // width and the moon's position.
    canvas.FitText(
        QRectF(rokuyoLeft, inner.top(), moonX - rokuyoLeft - canvas.Mm(0.5), numberHeight),
        day.Almanac.Rokuyo, smallFont, paper.Faint, Qt::AlignLeft | Qt::AlignBottom);

    double y = inner.top() + numberHeight + canvas.Mm(0.6);
    auto line = [&](const QString &text, const QFont &font, const QColor &color) {
        if (text.isEmpty() || y + smallLine > inner.bottom())
            return;
        canvas.FitText(QRectF(inner.left(), y, inner.width(), smallLine), text, font, color);
        y += smallLine;
    };
    QFont holidayFont(smallFont);
    holidayFont.setBold(true);
    // The order sets the priority: in a low cell the holiday's name is the last of these lines to
    // be lost.
    line(day.Holiday, holidayFont, paper.Holiday);
    if (options.Choices.OldDate)
        line(day.Almanac.OldDate, smallFont, paper.Faint);
    if (options.Choices.Terms)
        line(day.Almanac.Seasonal, smallFont, paper.Faint);

    const QList<NoteRun> runs = DayNoteRuns(day, options, paper, false);
    if (runs.isEmpty() || y >= inner.bottom())
        return;
    // A memo font of 12 points is limited to 9. A font set in pixels reports -1 here and so gets
    // the minimum of 5.5.
    const double points = std::clamp(options.Fonts[FontIndex::MemoFont].pointSizeF(),
                                     kMinNotePoints, kMaxNotePoints);
    QFont noteFont(options.Fonts[FontIndex::MemoFont]);
    // Ties the notes to the cell's small font as well: if that has 7 points, a memo size of 9
    // drops to 7.7, so notes do not outgrow the lines above them in small cells.
    noteFont.setPointSizeF(std::min(points, smallFont.pointSizeF() * 1.1));
    DrawNoteRuns(canvas,
                 QRectF(inner.left(), y + canvas.Mm(0.5), inner.width(),
                        inner.bottom() - y - canvas.Mm(0.5)),
                 runs, noteFont, paper.Faint);
}

} // namespace

// Fixes the header and the names row first, then divides the remaining height evenly among the
// weeks the month needs.
void PaintMonthPage(PageCanvas &canvas, int year, int month, const PrintOptions &options,
                    const PaperColors &paper, PrintCalendar &calendar)
{
    const QRectF area = canvas.Area;
    // Landscape pages are low, so the header gets a larger share of the height there.
    const bool landscape = area.width() > area.height();
    const QRectF header(area.left(), area.top(), area.width(),
                        area.height() * (landscape ? 0.17 : 0.13));
    PaintHeader(canvas, header, year, month, options, paper, calendar);

    QPainter &painter = canvas.Painter;
    const double namesHeight = canvas.Mm(7);
    const double namesTop = header.bottom() + canvas.Mm(2);
    const double cellWidth = area.width() / 7;
    const int firstColumn = ColumnOfWeekday(WeekdayOfDate(year, month, 1), options.StartWeekIndex);
    const int days = MonthDays(year, month);
    // Adding 6 rounds the division up. A month of 31 days starting in column 6 gives 43 / 7 = 6
    // rows, while 28 days starting in column 0 give 34 / 7 = 4.
    const int rows = (firstColumn + days + 6) / 7;
    const double gridTop = namesTop + namesHeight;
    // Dividing by the actual number of rows makes the grid end at the bottom of the area, with
    // higher cells in months of fewer weeks.
    const double cellHeight = (area.bottom() - gridTop) / rows;

    const QFont nameFont
        = canvas.Sized(options.Fonts[FontIndex::DateFont], namesHeight * 0.6, true);
    for (int column = 0; column < 7; ++column) {
        // Wraps around after Saturday: with a week starting on Monday (1), column 6 gives 7 % 7 =
        // 0, Sunday.
        const int index = (options.StartWeekIndex + column) % 7;
        const QRectF box(area.left() + column * cellWidth, namesTop, cellWidth, namesHeight);
        painter.fillRect(box.adjusted(0.5, 0.5, -0.5, -0.5), QColor(240, 240, 240));
        canvas.FitText(box, PrintWeekdayName(index), nameFont, paper.DayColor(index + 1, false),
                       Qt::AlignCenter);
    }

    // Only the month's own days are painted; cells before the first and after the last stay blank
    // inside the grid.
    for (int day = 1; day <= days; ++day) {
        const int cellIndex = firstColumn + day - 1;
        const int row = cellIndex / 7;
        const QRectF cell(area.left() + (cellIndex % 7) * cellWidth, gridTop + row * cellHeight,
                          cellWidth, cellHeight);
        PaintDayCell(canvas, cell, calendar.Day(QDate(year, month, day)), options, paper);
    }

    // Drawn last so that the grey name boxes and the cell contents do not cover the lines.
    painter.setPen(QPen(paper.Grid, canvas.Mm(0.25)));
    painter.setBrush(Qt::NoBrush);
    // Runs to rows inclusive, because n rows are bounded by n + 1 lines.
    for (int row = 0; row <= rows; ++row)
        painter.drawLine(QPointF(area.left(), gridTop + row * cellHeight),
                         QPointF(area.right(), gridTop + row * cellHeight));
    // These lines start at the names row, not at the grid, so the weekday names are boxed in as
    // well.
    for (int column = 0; column <= 7; ++column)
        painter.drawLine(QPointF(area.left() + column * cellWidth, namesTop),
                         QPointF(area.left() + column * cellWidth, area.bottom()));
    // Closes the names row at the top, which the loop over the rows does not reach.
    painter.drawLine(QPointF(area.left(), namesTop), QPointF(area.right(), namesTop));
}
