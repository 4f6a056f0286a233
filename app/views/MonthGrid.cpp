/*
 * Maps days, cells and weekdays onto each other by index arithmetic. The constructor fixes the
 * cell of day 1, and the day lookups are offsets from it. The static functions need no month, and
 * the rectangles and CellAt share one split into row and column.
 */
#include "MonthGrid.h"

using namespace Qt::StringLiterals;

namespace {

// A remainder in 0..6 whatever the sign of value.
int Mod7(int value)
{
    // The % operator keeps the dividend's sign: a month starting on Sunday in a Monday-first grid
    // gives -1, which becomes 6.
    return ((value % 7) + 7) % 7;
}

} // namespace

MonthGrid::MonthGrid(int firstWeekday, int monthDays, int startWeekIndex)
    : m_firstCell(Mod7(firstWeekday - 1 - startWeekIndex))
    , m_monthDays(monthDays)
{ }

int MonthGrid::DayOfCell(int cell) const
{
    const int day = cell - m_firstCell + 1;
    return (day >= 1 && day <= m_monthDays) ? day : 0;
}

int MonthGrid::WeekdayOfColumn(int column, int startWeekIndex)
{
    return Mod7(column + startWeekIndex) + 1;
}

int MonthGrid::DaysIntoWeek(int weekday, int startWeekIndex)
{
    return Mod7(weekday - startWeekIndex - 1);
}

QRect MonthGrid::PaintedCellRect(int cell, int cellWidth, int cellHeight)
{
    const int row = RowOfCell(cell);
    const int column = ColumnOfCell(cell);
    // The two-point QRect includes both corners: a width of 10 paints pixels 1 to 8.
    return QRect(QPoint(column * cellWidth + 1, row * cellHeight + 1),
                 QPoint((column + 1) * cellWidth - 2, (row + 1) * cellHeight - 2));
}

QRect MonthGrid::FullCellRect(int cell, int cellWidth, int cellHeight)
{
    const int row = RowOfCell(cell);
    const int column = ColumnOfCell(cell);
    return QRect(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
}

int MonthGrid::CellAt(QPoint point, int cellWidth, int cellHeight)
{
    for (int cell = 0; cell < kCells; ++cell) {
        if (FullCellRect(cell, cellWidth, cellHeight).contains(point))
            return cell;
    }
    return -1;
}

QString MoonLine(double age, double phase, double illuminated)
{
    // The first % of %%3 stays as the percent sign; %3 is the arrow.
    return u"月齢 %1 (%2%%3)\r\n"_s.arg(age, 5, 'f', 2)
        .arg(illuminated * 100.0, 6, 'f', 2)
        .arg(phase < 0.5 ? u"↑"_s : u"↓"_s);
}
