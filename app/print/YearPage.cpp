/*
 * Paints one year on a page: a title band at the top, then twelve equal cells, each holding a
 * month grid with the names of that month's holidays under it. PaintYearPage works out the
 * geometry and calls PaintHolidayList for the lower part of each cell. Nothing is kept between
 * calls; canvas, options, colours and calendar are handed through.
 */
#include "YearPage.h"

#include "Holiday.h"
#include "MiniMonth.h"
#include "PageCanvas.h"
#include "PaperColors.h"
#include "PrintDay.h"
#include "PrintOptions.h"
#include "Wareki.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

void PaintHolidayList(PageCanvas &canvas, const QRectF &box, int year, int month,
                      const PrintOptions &options, const PaperColors &paper,
                      PrintCalendar &calendar)
{
    // A box at least 4.6 times 2.8 mm high gets the full 2.8 mm; a lower one shrinks the font with
    // it.
    const QFont font = canvas.Sized(options.Fonts[FontIndex::BaseFont],
                                    std::min(box.height() / 4.6, canvas.Mm(2.8)));
    const double line = canvas.LineHeight(font);
    double y = box.top();
    // Stops as soon as the next line would not fit, so later holidays of a full month are left
    // out. The half unit of slack keeps a last line that misses only by rounding.
    for (int day = 1; day <= MonthDays(year, month) && y + line <= box.bottom() + 0.5; ++day) {
        const QString name = calendar.HolidayName(QDate(year, month, day));
        if (name.isEmpty())
            continue;
        canvas.FitText(QRectF(box.left(), y, box.width(), line), u"%1日 %2"_s.arg(day).arg(name),
                       font, paper.Holiday);
        y += line;
    }
}

} // namespace

void PaintYearPage(PageCanvas &canvas, int year, const PrintOptions &options,
                   const PaperColors &paper, PrintCalendar &calendar)
{
    const QRectF area = canvas.Area;
    const bool landscape = area.width() > area.height();
    // Landscape gives 4 columns by 3 rows, portrait or square 3 by 4; both counts divide 12
    // without a rest.
    const int columns = landscape ? 4 : 3;
    const int rows = 12 / columns;

    const double headerHeight = canvas.Mm(18);
    const QFont &base = options.Fonts[FontIndex::BaseFont];
    QString title = u"%1年"_s.arg(year);
    const QFont titleFont = canvas.Sized(base, headerHeight * 0.7, true);
    canvas.FitText(QRectF(area.left(), area.top(), area.width() * 0.5, headerHeight), title,
                   titleFont, paper.Text, Qt::AlignLeft | Qt::AlignVCenter);
    if (options.Choices.Wareki) {
        const double titleWidth = canvas.TextWidth(title, titleFont) + canvas.Mm(4);
        canvas.FitText(QRectF(area.left() + titleWidth, area.top(), area.width() - titleWidth,
                              headerHeight * 0.85),
                       WarekiOfYear(year), canvas.Sized(base, headerHeight * 0.3), paper.Faint,
                       Qt::AlignLeft | Qt::AlignBottom);
    }

    const double top = area.top() + headerHeight + canvas.Mm(3);
    const double gapX = canvas.Mm(6);
    const double gapY = canvas.Mm(4);
    // Gaps lie only between cells, so 4 columns lose three gaps of 6 mm before the division.
    const double width = (area.width() - gapX * (columns - 1)) / columns;
    const double height = (area.bottom() - top - gapY * (rows - 1)) / rows;
    const double listHeight = height * 0.22;
    for (int month = 1; month <= 12; ++month) {
        // Months run left to right, then down: with 4 columns, month 6 has index 5 and lands in
        // column 1 of row 1, counted from 0.
        const int column = (month - 1) % columns;
        const int row = (month - 1) / columns;
        const QRectF box(area.left() + column * (width + gapX), top + row * (height + gapY), width,
                         height - listHeight);
        DrawMiniMonth(canvas, box, year, month, u"%1月"_s.arg(month), options, paper, calendar);
        // The list starts 1 mm below the grid and is 1 mm shorter, so it still ends at the cell's
        // bottom.
        PaintHolidayList(
            canvas,
            QRectF(box.left(), box.bottom() + canvas.Mm(1), width, listHeight - canvas.Mm(1)), year,
            month, options, paper, calendar);
    }
}
