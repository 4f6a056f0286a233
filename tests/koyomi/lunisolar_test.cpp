// The lunisolar date and rokuyo (RokuyoDll) and its leap months.
#include "koyomi_test_support.h"
#include "lunisolar.h"
#include "names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace {

using koyomi_test::Date;

// One date with the values expected from RokuyoDll. A negative LunarMonth marks a leap month: -2
// is the leap month after month 2.
struct LunarCase
{
    const char *Name;
    Date When;
    int LunarMonth;
    int LunarDay;
    const char *Rokuyo;
};

// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const LunarCase &c, std::ostream *os)
{
    *os << c.Name;
}

class RokuyoTest : public ::testing::TestWithParam<LunarCase>
{
};

TEST_P(RokuyoTest, GivesLunarDateAndRokuyo)
{
    const LunarCase &c = GetParam();
    koyomi_test::SetDate(c.When);
    int month = 0;
    int day = 0;
    int index = -1;
    const char *text = RokuyoDll(&month, &day, &index);
    EXPECT_EQ(month, c.LunarMonth);
    EXPECT_EQ(day, c.LunarDay);
    EXPECT_EQ(koyomi_test::Utf8(text), c.Rokuyo);
    // Ties the index to the text: the table entry at that index must hold the same Shift-JIS bytes
    // that the call returned.
    EXPECT_EQ(koyomi::kRokuyoNames[index], std::string(text));
}

// The rokuyo follows from month plus day modulo 6, with the sign of a leap month dropped. 11 + 19
// = 30 leaves 0, 大安; 1 + 1 leaves 2, 先勝; leap month -2 on day 1 gives 2 + 1 = 3, 友引.
INSTANTIATE_TEST_SUITE_P(
    CheckValues, RokuyoTest,
    ::testing::Values(
        LunarCase { "Patched1975", { 1975, 1, 1 }, 11, 19, "大安" }, // 11, 18 without the patch
        LunarCase { "NewYear1975", { 1975, 2, 11 }, 1, 1, "先勝" },
        LunarCase { "Patched1985", { 1985, 2, 20 }, 1, 1, "先勝" },
        LunarCase { "NewYear2000", { 2000, 2, 5 }, 1, 1, "先勝" },
        LunarCase { "Leap2nd2023", { 2023, 3, 22 }, -2, 1, "友引" },
        LunarCase { "TermOnNewMoonDay2023", { 2023, 4, 20 }, 3, 1, "先負" },
        LunarCase { "NewYearsDay2024", { 2024, 1, 1 }, 11, 20, "赤口" },
        LunarCase { "NewYear2024", { 2024, 2, 10 }, 1, 1, "先勝" },
        LunarCase { "Leap11th2033", { 2033, 12, 22 }, -11, 1, "大安" },
        LunarCase { "After2033Leap", { 2034, 1, 20 }, 12, 1, "赤口" },
        LunarCase { "NewYear2034", { 2034, 2, 19 }, 1, 1, "先勝" },
        LunarCase { "NewYear2050", { 2050, 1, 23 }, 1, 1, "先勝" }),
    [](const auto &p) { return std::string(p.param.Name); });

// Every day from 1975 to 2050: days run on by one within a month, each month starts at 1,
// and exactly these months are leap months (year: month, first day).
TEST(RokuyoTest, LeapMonthsOf1975To2050)
{
    // Keyed by the Gregorian year in which the leap month starts. The dates have no leading zeros
    // because they are compared with text written by Date's stream operator.
    const std::map<int, std::pair<int, std::string>> expected = {
        { 1976, { 8, "1976-9-24" } },   { 1979, { 6, "1979-7-24" } }, { 1982, { 4, "1982-5-23" } },
        { 1984, { 10, "1984-11-23" } }, { 1987, { 6, "1987-7-26" } }, { 1990, { 5, "1990-6-23" } },
        { 1993, { 3, "1993-4-22" } },   { 1995, { 8, "1995-9-25" } }, { 1998, { 5, "1998-6-24" } },
        { 2001, { 4, "2001-5-23" } },   { 2004, { 2, "2004-3-21" } }, { 2006, { 7, "2006-8-24" } },
        { 2009, { 5, "2009-6-23" } },   { 2012, { 3, "2012-4-21" } }, { 2014, { 9, "2014-10-24" } },
        { 2017, { 5, "2017-6-24" } },   { 2020, { 4, "2020-5-23" } }, { 2023, { 2, "2023-3-22" } },
        { 2025, { 6, "2025-7-25" } },   { 2028, { 5, "2028-6-23" } }, { 2031, { 3, "2031-4-22" } },
        { 2033, { 11, "2033-12-22" } }, { 2036, { 6, "2036-7-23" } }, { 2039, { 5, "2039-6-22" } },
        { 2042, { 2, "2042-3-22" } },   { 2044, { 7, "2044-8-23" } }, { 2047, { 5, "2047-6-23" } },
        { 2050, { 3, "2050-4-21" } },
    };
    std::map<int, std::pair<int, std::string>> found;
    // Zero means that no day has been seen yet. The range opens in the middle of a lunar month, so
    // the first day has nothing to be compared with.
    int previousMonth = 0;
    int previousDay = 0;
    // A failed ASSERT leaves only the visit for that day. ForEachDay goes on with the next date,
    // and previousMonth and previousDay keep the values of the last day that passed.
    koyomi_test::ForEachDay({ 1975, 1, 1 }, { 2050, 12, 31 }, [&](const Date &d) {
        koyomi_test::SetDate(d);
        int month = 0;
        int day = 0;
        int index = -1;
        RokuyoDll(&month, &day, &index);
        ASSERT_GE(index, 0) << d;
        ASSERT_LE(index, 5) << d;
        ASSERT_NE(month, 0) << d;
        ASSERT_LE(std::abs(month), 12) << d;
        if (previousDay != 0 && day != 1) {
            EXPECT_EQ(day, previousDay + 1) << d;
            EXPECT_EQ(month, previousMonth) << d;
        }
        // On the first of a month, previousDay is the length of the month just ended, which must
        // be 29 or 30 days.
        if (day == 1 && previousDay != 0) {
            EXPECT_GE(previousDay, 29) << d;
            EXPECT_LE(previousDay, 30) << d;
        }
        // Recorded on its first day only, with the sign removed: leap month -2 starting on
        // 2023-3-22 is stored under 2023 as 2 and "2023-3-22".
        if (month < 0 && day == 1) {
            std::ostringstream when;
            when << d;
            found[d.Year] = { -month, when.str() };
        }
        previousMonth = month;
        previousDay = day;
    });
    EXPECT_EQ(found, expected);
}

} // namespace
