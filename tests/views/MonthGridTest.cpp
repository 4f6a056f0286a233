// The grid arithmetic of the month and week views.
#include "MonthGrid.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

struct GridCase
{
    const char *name;
    int year, month, startWeekIndex;
    int firstCell; // cell of day 1
    int rowsUsed; // rows holding at least one day
};

void PrintTo(const GridCase &c, std::ostream *os)
{
    *os << c.name;
}

class MonthGridCases : public ::testing::TestWithParam<GridCase>
{
};

// QDate stands in for the calendar services here: Qt counts Monday as 1, the grid
// Sunday as 1.
int FirstWeekday(int year, int month)
{
    return QDate(year, month, 1).dayOfWeek() % 7 + 1;
}

TEST_P(MonthGridCases, PlacesTheMonth)
{
    const GridCase &c = GetParam();
    const int days = QDate(c.year, c.month, 1).daysInMonth();
    const MonthGrid grid(FirstWeekday(c.year, c.month), days, c.startWeekIndex);
    EXPECT_EQ(grid.FirstCell(), c.firstCell);
    EXPECT_EQ(grid.RowOfDay(days) + 1, c.rowsUsed);
    int shown = 0;
    for (int cell = 0; cell < MonthGrid::kCells; ++cell) {
        const int day = grid.DayOfCell(cell);
        if (day == 0)
            continue;
        ++shown;
        // Every day sits in the column of its own weekday.
        EXPECT_EQ(MonthGrid::WeekdayOfColumn(cell % 7, c.startWeekIndex),
                  QDate(c.year, c.month, day).dayOfWeek() % 7 + 1);
    }
    EXPECT_EQ(shown, days);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthGridCases,
    ::testing::Values(
        // 2026-02-01 is a Sunday: top-left cell, and exactly four rows.
        GridCase { "FebruaryFromSundayFillsFourRows", 2026, 2, 0, 0, 4 },
        GridCase { "ThirtyOneDaysFromFriday", 2024, 3, 0, 5, 6 },
        // 2026-08-01 is a Saturday: 31 days from the last column need six rows.
        GridCase { "ThirtyOneDaysInLastColumnFillsSixRows", 2026, 8, 0, 6, 6 },
        // Weeks from Monday: Sunday the 1st lies in the last column.
        GridCase { "MondayStartSundayFirst", 2024, 9, 1, 6, 6 },
        GridCase { "MondayStartMondayFirst", 2024, 7, 1, 0, 5 },
        GridCase { "SaturdayStart", 2024, 6, 6, 0, 5 }),
    [](const auto &p) { return std::string(p.param.name); });

TEST(MonthGrid, DaysIntoWeekFollowsTheWeekStart)
{
    // Wednesday (4) is day 3 of a Sunday week, day 2 of a Monday week, day 0 of its own.
    EXPECT_EQ(MonthGrid::DaysIntoWeek(4, 0), 3);
    EXPECT_EQ(MonthGrid::DaysIntoWeek(4, 1), 2);
    EXPECT_EQ(MonthGrid::DaysIntoWeek(4, 3), 0);
    // Sunday in a Monday week is its last day.
    EXPECT_EQ(MonthGrid::DaysIntoWeek(1, 1), 6);
}

TEST(MonthGrid, ClicksHitWholeCellsWithoutRightAndBottomEdges)
{
    EXPECT_EQ(MonthGrid::CellAt({ 0, 0 }, 30, 40), 0);
    EXPECT_EQ(MonthGrid::CellAt({ 29, 39 }, 30, 40), 0);
    EXPECT_EQ(MonthGrid::CellAt({ 30, 39 }, 30, 40), 1);
    EXPECT_EQ(MonthGrid::CellAt({ 29, 40 }, 30, 40), 7);
    EXPECT_EQ(MonthGrid::CellAt({ 209, 239 }, 30, 40), 41);
    EXPECT_EQ(MonthGrid::CellAt({ 210, 10 }, 30, 40), -1);
    EXPECT_EQ(MonthGrid::CellAt({ 10, 240 }, 30, 40), -1);
    // The painted box leaves a one-pixel gap on every side.
    EXPECT_EQ(MonthGrid::PaintedCellRect(8, 30, 40), QRect(QPoint(31, 41), QPoint(58, 78)));
}

TEST(MonthGrid, MoonLineFormatsAgeAndLitPercentage)
{
    EXPECT_EQ(MoonLine(12.3456, 0.3, 0.87654), QStringLiteral("月齢 12.35 ( 87.65%↑)\r\n"));
    EXPECT_EQ(MoonLine(3.0, 0.5, 1.0), QStringLiteral("月齢  3.00 (100.00%↓)\r\n"));
}

} // namespace
