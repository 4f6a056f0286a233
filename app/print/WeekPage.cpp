/*
 * Paints one week as seven bands across the page, dates on the left and notes on the right.
 * PaintWeekPage first collects all days and their note runs, then looks for a note size at which
 * the rows fit the height, and only then draws, since each band's position depends on the heights
 * above it. PaintDateColumn fills the left part of a band. Measuring and drawing share the same
 * font, width and padding; changing one side alone would cut notes or waste space.
 */
#include "WeekPage.h"

#include "DayNotes.h"
#include "Holiday.h"
#include "MiniMonth.h"
#include "Moonage.h"
#include "PageCanvas.h"
#include "PaperColors.h"
#include "PrintDay.h"
#include "PrintOptions.h"
#include "Wareki.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Notes start at the memo font's size and shrink, no further than this, until the week fits.
constexpr double kMinNotePoints = 5.0;

// Sets the day number at the top left, the month, weekday and rokuyo beside it and the moon in the
// right corner; the holiday, lunisolar date and seasonal text follow below. The ground must be the
// colour already painted behind the box, as the moon is drawn against it.
void PaintDateColumn(PageCanvas &canvas, const QRectF &box, const PrintDay &day,
                     const PrintOptions &options, const PaperColors &paper, const QColor &ground)
{
    QPainter &painter = canvas.Painter;
    const QFont &base = options.Fonts[FontIndex::BaseFont];
    const QColor color = paper.DayColor(day.Weekday, !day.Holiday.isEmpty());
    const double numberHeight = std::min(box.height() * 0.5, canvas.Mm(11));
    const QFont numberFont = canvas.Sized(options.Fonts[FontIndex::DateFont], numberHeight, true);
    const QString number = QString::number(day.Date.day());
    const double numberWidth = canvas.TextWidth(number, numberFont);
    painter.setFont(numberFont);
    painter.setPen(color);
    painter.drawText(QRectF(box.left(), box.top(), numberWidth * 1.1, numberHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, number);

    const QFont smallFont = canvas.Sized(base, std::min(numberHeight * 0.32, canvas.Mm(3.4)));
    const double line = canvas.LineHeight(smallFont);
    const double left = box.left() + numberWidth + canvas.Mm(1.5);
    // DrawMoon takes whole pixels. At the full number height of 11 mm, 0.8 of it would be 8.8 mm,
    // so the limit of 8 applies.
    const int moonSize = int(std::lround(std::min(numberHeight * 0.8, canvas.Mm(8))));
    // The width stops short of the moon, so a long text shrinks rather than running into it.
    canvas.FitText(QRectF(left, box.top(), box.right() - left - moonSize, line),
                   u"%1月 (%2)"_s.arg(day.Date.month()).arg(PrintWeekdayName(day.Weekday - 1)),
                   smallFont, color);
    canvas.FitText(QRectF(left, box.top() + line, box.right() - left - moonSize, line),
                   day.Almanac.Rokuyo, smallFont, paper.Faint);
    DrawMoon(painter, int(std::lround(box.right())) - moonSize, int(std::lround(box.top())),
             moonSize, day.Phase, paper.MoonLit, paper.MoonShadow, ground);

    double y = box.top() + numberHeight + canvas.Mm(0.5);
    // An empty text takes no line, so the next one moves up. A line that would pass the bottom is
    // dropped and leaves y alone; as all have the same height, those after it are dropped too.
    auto addLine = [&](const QString &text, const QColor &lineColor, bool bold) {
        if (text.isEmpty() || y + line > box.bottom() + 0.5)
            return;
        QFont font(smallFont);
        font.setBold(bold);
        canvas.FitText(QRectF(box.left(), y, box.width(), line), text, font, lineColor);
        y += line;
    };
    addLine(day.Holiday, paper.Holiday, true);
    if (options.Choices.OldDate)
        addLine(day.Almanac.OldDate, paper.Faint, false);
    if (options.Choices.Terms)
        addLine(day.Almanac.Seasonal, paper.Faint, false);
}

} // namespace

// A weekday's column is also its distance from the first day of the week. With Monday first,
// Wednesday 2025-01-01 stands in column 2 and leads back to 2024-12-30.
QDate WeekStartOf(QDate date, int startWeekIndex)
{
    const int weekday = WeekdayOfDate(date.year(), date.month(), date.day());
    return date.addDays(-ColumnOfWeekday(weekday, startWeekIndex));
}

void PaintWeekPage(PageCanvas &canvas, QDate date, const PrintOptions &options,
                   const PaperColors &paper, PrintCalendar &calendar)
{
    const QRectF area = canvas.Area;
    QPainter &painter = canvas.Painter;
    const QDate first = WeekStartOf(date, options.StartWeekIndex);
    const QDate last = first.addDays(6);

    const double headerHeight = canvas.Mm(14);
    const QFont &base = options.Fonts[FontIndex::BaseFont];
    QString title = u"%1年%2月%3日 〜 "_s.arg(first.year()).arg(first.month()).arg(first.day());
    // The year is repeated only when the week crosses into a new one: 2024年12月30日 〜 2025年1月5日.
    if (last.year() != first.year())
        title += u"%1年"_s.arg(last.year());
    title += u"%1月%2日"_s.arg(last.month()).arg(last.day());
    const QFont titleFont = canvas.Sized(base, headerHeight * 0.5, true);
    canvas.FitText(QRectF(area.left(), area.top(), area.width() * 0.75, headerHeight), title,
                   titleFont, paper.Text);
    // The era year is that of the week's first day, so the week from 2024-12-30 shows 令和6年.
    if (options.Choices.Wareki) {
        canvas.FitText(QRectF(area.left() + area.width() * 0.75, area.top(), area.width() * 0.25,
                              headerHeight),
                       WarekiYear(first), canvas.Sized(base, headerHeight * 0.32), paper.Faint,
                       Qt::AlignRight | Qt::AlignVCenter);
    }

    // Collected once, because the fitting loop below may measure the same runs several times.
    std::array<PrintDay, 7> days;
    std::array<QList<NoteRun>, 7> runs;
    for (int i = 0; i < 7; ++i) {
        days[size_t(i)] = calendar.Day(first.addDays(i));
        runs[size_t(i)] = DayNoteRuns(days[size_t(i)], options, paper, true);
    }

    const double top = area.top() + headerHeight;
    const double available = area.bottom() - top;
    const double dateWidth = std::min(area.width() * 0.3, canvas.Mm(50));
    const double pad = canvas.Mm(1.5);
    // The three pads stand before the dividing line, after it and at the right edge. On a width of
    // 190 mm, the dates take 50 and the pads 4.5, leaving 135.5 mm for notes.
    const double notesWidth = area.width() - dateWidth - 3 * pad;
    // Never more than a seventh of the height, so seven rows of the least height fit on any page.
    const double minRow = std::min(available / 7, canvas.Mm(24));

    // Rows as tall as their notes need; the notes shrink until the week fits on the page.
    QFont noteFont(options.Fonts[FontIndex::MemoFont]);
    // Starts at 8 points or more. A font set in pixels reports -1 and so gets a point size that
    // can be shrunk.
    noteFont.setPointSizeF(std::max(noteFont.pointSizeF(), 8.0));
    std::array<double, 7> heights {};
    // Ends because the size falls by a tenth each time and stops at exactly 5, which meets the
    // exit test: 8, 7.2, 6.48, 5.83, 5.25, 5.
    for (;;) {
        for (size_t i = 0; i < 7; ++i)
            heights[i]
                = std::max(minRow, NoteRunsHeight(canvas, runs[i], noteFont, notesWidth) + 2 * pad);
        const double total = std::accumulate(heights.begin(), heights.end(), 0.0);
        if (total <= available || noteFont.pointSizeF() <= kMinNotePoints) {
            // Share what is left, or squeeze the rows that need most when even the
            // smallest notes do not fit (DrawNoteRuns then marks the cut).
            const double extra = (available - total) / 7;
            for (double &height : heights)
                height = std::max(0.0, height + extra);
            break;
        }
        noteFont.setPointSizeF(std::max(kMinNotePoints, noteFont.pointSizeF() * 0.9));
    }

    double y = top;
    painter.setPen(QPen(paper.Grid, canvas.Mm(0.25)));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    for (size_t i = 0; i < 7; ++i) {
        const QRectF band(area.left(), y, area.width(), heights[i]);
        // The same test as in PaperColors::DayColor, so the tinted ground goes with the number in
        // the holiday colour.
        const bool red = !days[i].Holiday.isEmpty() || days[i].Weekday == 1;
        const QColor ground = red ? paper.HolidayTint : QColor(Qt::white);
        // Painted before the texts, which it would otherwise cover.
        painter.fillRect(QRectF(band.left(), band.top(), dateWidth + pad, band.height()), ground);
        PaintDateColumn(
            canvas,
            QRectF(band.left() + pad, band.top() + pad, dateWidth - pad, band.height() - 2 * pad),
            days[i], options, paper, ground);
        // The height less two pads matches the one measured above. The result is not needed, as
        // the box itself shows the cut.
        DrawNoteRuns(canvas,
                     QRectF(band.left() + dateWidth + 2 * pad, band.top() + pad, notesWidth,
                            band.height() - 2 * pad),
                     runs[i], noteFont, paper.Faint);
        y += heights[i];
        // Set again for each band, because painting the date and the clip mark changes the
        // painter's pen.
        painter.setPen(QPen(paper.Grid, canvas.Mm(0.25)));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.drawLine(QPointF(band.left() + dateWidth + pad, band.top()),
                         QPointF(band.left() + dateWidth + pad, y));
    }
}
