#include "CalendarViewModel.h"

#include "Holiday.h"
#include "WindowCalendarText.h"

#include <gtest/gtest.h>

#include <QDate>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSundayStart = 0;
constexpr int kMondayStart = 1;

// Notes of March and April 2024: both schedules, an anniversary (year 0) and a note of
// another year that must not show.
EntryList Notes()
{
    return EntryList(QStringList {
        u"0020240301=会議"_s,
        u"0120240301=出張"_s,
        u"0200000314=記念日"_s,
        u"0020240320=春分の集まり"_s,
        u"0020240402=新年度"_s,
        u"0020230301=去年"_s,
    });
}

class CalendarViewModelTest : public ::testing::Test
{
protected:
    void Select(QDate date, int start)
    {
        Start = start;
        Model.Select(date, start);
    }

    bool Refresh()
    {
        return Model.Refresh(
            CellSources { Entries, { &CalendarText, nullptr, false }, Holidays, Start, 21 });
    }

    const DayCell &MonthCellOfDay(int day) const
    {
        for (const DayCell &cell : Model.MonthCells()) {
            if (cell.Day == day)
                return cell;
        }
        static const DayCell none;
        return none;
    }

    EntryList Entries = Notes();
    HolidayTable Holidays;
    WindowCalendarText CalendarText { Holidays, nullptr }; // holiday names, no almanac
    CalendarViewModel Model;
    int Start = kSundayStart;
};

TEST_F(CalendarViewModelTest, MonthCellsHoldTheDaysNotesAndHolidays)
{
    struct Case
    {
        int Start;
        int FirstCell; // 1 March 2024 is a Friday
    };
    for (const Case c : { Case { kSundayStart, 5 }, Case { kMondayStart, 4 } }) {
        SCOPED_TRACE(c.Start);
        Model.Reset(QDate(2024, 3, 5), c.Start);
        Start = c.Start;
        ASSERT_TRUE(Refresh());
        const auto &cells = Model.MonthCells();
        for (int k = 0; k < c.FirstCell; ++k)
            EXPECT_EQ(cells[k].Day, 0) << k;
        EXPECT_EQ(cells[c.FirstCell].Day, 1);
        EXPECT_EQ(cells[c.FirstCell].Weekday, 6);
        EXPECT_EQ(cells[c.FirstCell + 30].Day, 31);
        EXPECT_EQ(cells[c.FirstCell + 31].Day, 0);

        const DayCell &first = MonthCellOfDay(1);
        EXPECT_EQ(first.Texts[kSchedule1Category], u"会議"_s);
        EXPECT_EQ(first.Texts[kSchedule2Category], u"出張"_s);
        EXPECT_EQ(MonthCellOfDay(14).Texts[kAnniversaryCategory], u"記念日"_s);
        EXPECT_TRUE(MonthCellOfDay(20).IsHoliday);
        EXPECT_EQ(MonthCellOfDay(20).HolidayName, u"春分の日"_s);
        EXPECT_FALSE(MonthCellOfDay(19).IsHoliday);
        // 5 March is in the second row whichever day starts the week.
        EXPECT_EQ(Model.WeekRow(), 1);
    }
}

TEST_F(CalendarViewModelTest, WeekCellsFollowTheWeekStartAcrossTheMonthEnd)
{
    struct Case
    {
        QDate Selected;
        int Start;
        QDate FirstOfWeek;
    };
    const Case cases[] = {
        { QDate(2024, 3, 31), kSundayStart, QDate(2024, 3, 31) },
        { QDate(2024, 3, 31), kMondayStart, QDate(2024, 3, 25) },
        { QDate(2024, 4, 3), kSundayStart, QDate(2024, 3, 31) },
        { QDate(2024, 4, 3), kMondayStart, QDate(2024, 4, 1) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Selected.toString(Qt::ISODate).toStdString() + " start "
                     + std::to_string(c.Start));
        Model.Reset(c.Selected, c.Start);
        Start = c.Start;
        ASSERT_TRUE(Refresh());
        for (int i = 0; i < 7; ++i) {
            const DayCell &cell = Model.WeekCells()[i];
            const QDate date = c.FirstOfWeek.addDays(i);
            EXPECT_EQ(QDate(cell.Year, cell.Month, cell.Day), date) << i;
            EXPECT_EQ(cell.Weekday, date.dayOfWeek() % 7 + 1) << i;
            EXPECT_TRUE(cell.Texts[kCalendarCategory].startsWith(u"月齢 "_s)) << i;
        }
    }
    // The week of 3 April from Sunday holds the next month's note.
    Model.Reset(QDate(2024, 4, 3), kSundayStart);
    Start = kSundayStart;
    Refresh();
    EXPECT_EQ(Model.WeekCells()[2].Texts[kSchedule1Category], u"新年度"_s);
}

TEST_F(CalendarViewModelTest, WeekCellsCarryTheCalendarTextAndTheAnniversaryOfAnyYear)
{
    Model.Reset(QDate(2024, 3, 20), kSundayStart);
    ASSERT_TRUE(Refresh());
    const auto &week = Model.WeekCells(); // Sunday 17 … Saturday 23 March
    const DayCell &equinox = week[3];
    ASSERT_EQ(equinox.Day, 20);
    EXPECT_EQ(equinox.Texts[kSchedule1Category], u"春分の集まり"_s);
    const QStringList lines = equinox.Texts[kCalendarCategory].split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], MoonLine(equinox.Age, equinox.Phase, equinox.Illuminated).trimmed());
    EXPECT_EQ(lines[1], u"春分の日"_s);

    // The anniversary is stored without a year, so 14 March shows it in every year.
    Select(QDate(2031, 3, 14), kSundayStart);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(MonthCellOfDay(14).Texts[kAnniversaryCategory], u"記念日"_s);
    EXPECT_EQ(Model.WeekCells()[5].Texts[kAnniversaryCategory], u"記念日"_s);
}

TEST_F(CalendarViewModelTest, OnlyAMonthChangeReadsTheWholeMonthAgain)
{
    Model.Reset(QDate(2024, 3, 5), kSundayStart);
    Refresh();

    // Another day of the same week: nothing to fill.
    Select(QDate(2024, 3, 7), kSundayStart);
    EXPECT_FALSE(Refresh());
    EXPECT_EQ(Model.Previous().Day, 5);
    EXPECT_EQ(Model.Selected().Weekday, 5);

    // Notes stored meanwhile: the week just left is brought up to date from the store,
    // other rows of the month keep what they had until the month changes.
    SetDayText(Entries, kSchedule1Category, 2024, 3, 6, u"追加"_s);
    SetDayText(Entries, kSchedule1Category, 2024, 3, 28, u"後で"_s);
    Select(QDate(2024, 3, 20), kSundayStart);
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(MonthCellOfDay(6).Texts[kSchedule1Category], u"追加"_s);
    EXPECT_EQ(MonthCellOfDay(28).Texts[kSchedule1Category], QString());

    Select(QDate(2024, 4, 1), kSundayStart);
    Refresh();
    Select(QDate(2024, 3, 1), kSundayStart);
    Refresh();
    EXPECT_EQ(MonthCellOfDay(28).Texts[kSchedule1Category], u"後で"_s);

    // A new week start fills everything again on the next refresh.
    Model.Invalidate(kMondayStart);
    Start = kMondayStart;
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Model.MonthCells()[4].Day, 1);
    EXPECT_EQ(Model.WeekCells()[0].Day, 26); // Monday 26 February
}

} // namespace
