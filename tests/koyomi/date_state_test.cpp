// The day counts, weekday and solar month that every computation starts from.
#include "date_state.h"
#include "koyomi_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using koyomi::DateToDayCount;
using koyomi_test::Date;

// Both counts name the same instant and differ by a constant 27392.5 days: 27393.125 - 0.625 for
// 1975 and 36524.125 - 9131.625 for 2000.
struct DayCountCase
{
    const char *Name;
    Date When;
    double DayCount;
    double DayCount1900;
};

// GoogleTest picks this up for its messages, which then show the name and not the bytes of the
// struct.
void PrintTo(const DayCountCase &c, std::ostream *os)
{
    *os << c.Name;
}

class DayCountTest : public ::testing::TestWithParam<DayCountCase>
{
};

TEST_P(DayCountTest, GivesBothCountsOfMidnightJst)
{
    const DayCountCase &c = GetParam();
    const koyomi::DayCounts counts = DateToDayCount(c.When.Year, c.When.Month, c.When.Day);
    // Exact comparison of doubles works here because the expected values are whole eighths, which
    // binary floating point holds without rounding.
    EXPECT_EQ(counts.DayCount, c.DayCount);
    EXPECT_EQ(counts.DayCount1900, c.DayCount1900);
}

INSTANTIATE_TEST_SUITE_P(CheckValues, DayCountTest,
                         ::testing::Values(
                             // 0:00 JST is 15:00 UT of the day before, hence .625.
                             DayCountCase { "Epoch1975", { 1975, 1, 1 }, 0.625, 27393.125 },
                             DayCountCase { "Y2000", { 2000, 1, 1 }, 9131.625, 36524.125 },
                             DayCountCase { "March2000", { 2000, 3, 1 }, 9191.625, 36584.125 }),
                         [](const auto &p) { return std::string(p.param.Name); });

// The count follows the Julian leap rule, so 29 February 1900 is a day of its own and 28 February
// to 1 March 2100 spans two days.
TEST(DayCountTest, EveryFourthYearLeapsIncluding1900And2100)
{
    const auto count = [](int y, int m, int d) { return DateToDayCount(y, m, d).DayCount; };
    EXPECT_EQ(count(1900, 3, 1) - count(1900, 2, 29), 1.0);
    EXPECT_EQ(count(1900, 3, 1) - count(1900, 2, 28), 2.0);
    EXPECT_EQ(count(2100, 3, 1) - count(2100, 2, 28), 2.0); // one day off the Gregorian
    EXPECT_EQ(count(2024, 3, 1) - count(2024, 2, 28), 2.0);
    EXPECT_EQ(count(2023, 3, 1) - count(2023, 2, 28), 1.0);
    // Days past a month's end count on into the next month.
    EXPECT_EQ(count(2024, 1, 32), count(2024, 2, 1));
}

// Truncation makes two neighbouring dates share number 0: 1 January 1975 is 0.625 and 31 December
// 1974 is -0.375. The day before is -1.375 and gives -1, where rounding down would give -2.
TEST(DayNumberTest, DropsTheFractionTowardZero)
{
    EXPECT_EQ(koyomi::DayNumber(DateToDayCount(1975, 1, 1).DayCount), 0);
    EXPECT_EQ(koyomi::DayNumber(DateToDayCount(1974, 12, 31).DayCount), 0);
    EXPECT_EQ(koyomi::DayNumber(DateToDayCount(1974, 12, 30).DayCount), -1);
    // Midnight JST is still 31 December in UT, 51543.625, but the result is the number of the
    // Japanese date.
    EXPECT_EQ(koyomi::ModifiedJulianDay(DateToDayCount(2000, 1, 1).DayCount), 51544);
}

// Weekday runs from 0 for Sunday to 6 for Saturday. The solar month is not the calendar month: 1
// January is still in month 11, and month 1 begins in early February.
struct SetdataCase
{
    const char *Name;
    Date When;
    int Weekday;
    int SolarMonth;
};

void PrintTo(const SetdataCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SetdataTest : public ::testing::TestWithParam<SetdataCase>
{
};

TEST_P(SetdataTest, ReturnsWeekdayAndWritesSolarMonth)
{
    const SetdataCase &c = GetParam();
    // Starts at a value no month has, so a call that writes nothing fails the check.
    int solarMonth = -1;
    EXPECT_EQ(koyomi_test::SetDate(c.When, &solarMonth), c.Weekday);
    EXPECT_EQ(solarMonth, c.SolarMonth);
}

// The pair 3 and 4 February 2024 pins the turn of the solar year, from month 12 to month 1.
INSTANTIATE_TEST_SUITE_P(
    CheckValues, SetdataTest,
    ::testing::Values(SetdataCase { "Y2000Saturday", { 2000, 1, 1 }, 6, 11 },
                      SetdataCase { "Epoch1975Wednesday", { 1975, 1, 1 }, 3, 11 },
                      // The solar month in force at the end of the day.
                      SetdataCase { "DayBeforeRisshun2024", { 2024, 2, 3 }, 6, 12 },
                      SetdataCase { "Risshun2024", { 2024, 2, 4 }, 0, 1 },
                      SetdataCase { "Keichitsu2024", { 2024, 3, 5 }, 2, 2 },
                      SetdataCase { "Seimei2024", { 2024, 4, 4 }, 4, 3 },
                      SetdataCase { "Shokan2024", { 2024, 1, 6 }, 6, 12 }),
    [](const auto &p) { return std::string(p.param.Name); });

} // namespace
