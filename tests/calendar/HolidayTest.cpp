/*
 * Checks the Japanese holiday rules, from the weekday and month-length helpers up to whole years.
 * A HolidayTable holds the rows of one year; LookupHoliday fills it through a rebuild when asked
 * about another year and then answers for single days. The parameterized cases pin the name of a
 * day on both sides of changes in the law, each with a table of its own. The remaining tests look
 * at the table itself: when it is rebuilt, how its rows are ordered and whether they fit its
 * capacity.
 */
#include "Holiday.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace {

TEST(Holiday, WeekdayAndMonthLength)
{
    // Weekdays count from 1 for Sunday to 7 for Saturday; 1 January 2000 was a Saturday.
    EXPECT_EQ(WeekdayOfDate(2000, 1, 1), 7);
    EXPECT_EQ(WeekdayOfDate(2024, 2, 29), 5);
    EXPECT_EQ(WeekdayOfDate(1858, 11, 17), 4);
    // 1900 is divisible by 100 but not by 400, so it is a common year, while 2000 is a leap year.
    EXPECT_EQ(MonthDays(1900, 2), 28);
    EXPECT_EQ(MonthDays(2000, 2), 29);
    EXPECT_EQ(MonthDays(2023, 2), 28);
    EXPECT_EQ(MonthDays(2024, 4), 30);
    EXPECT_EQ(MonthDays(2024, 12), 31);
    // A month past December is accepted and answers 31.
    EXPECT_EQ(MonthDays(2024, 13), 31);
    // The weekday comes before the ordinal: 2, 2 is the second Monday. The next line tells the two
    // apart, as 2, 3 gives the third Monday, 15 July 2024, where the second Tuesday would be the
    // 9th.
    EXPECT_EQ(NthWeekday(2024, 1, 2, 2), 8);
    EXPECT_EQ(NthWeekday(2024, 7, 2, 3), 15);
    EXPECT_EQ(NthWeekday(2024, 9, 1, 1), 1); // the 1st is itself a Sunday
}

struct HolidayCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char *name;
    int year, month, day;
    const char16_t *holiday; // empty when the date is no holiday
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of HolidayCase; without it, failure messages would show the raw bytes of the struct.
void PrintTo(const HolidayCase &c, std::ostream *os)
{
    *os << c.name;
}

// Needs no state; it only ties the parameter type to the tests below.
class HolidayDates : public testing::TestWithParam<HolidayCase>
{
};

TEST_P(HolidayDates, AsEnacted)
{
    const HolidayCase &c = GetParam();
    HolidayTable table;
    // Starts out filled so that a lookup on an ordinary day has to clear it: for 20 July 1995 the
    // name must come back empty, not "stale".
    QString name = u"stale"_s;
    const bool isHoliday = LookupHoliday(table, c.year, c.month, c.day, &name);
    EXPECT_EQ(name, QString::fromUtf16(c.holiday));
    // The result and the name must tell the same story: true goes with a name, false with an empty
    // one.
    EXPECT_EQ(isHoliday, !name.isEmpty());
}

// Dates checked against the national holidays as enacted, one or two per change of the law.
INSTANTIATE_TEST_SUITE_P(
    Table, HolidayDates,
    testing::Values(
        // The year 2024 and the cases of the original rule set that still hold.
        HolidayCase { "Shunbun2024", 2024, 3, 20, u"春分の日" },
        HolidayCase { "Shubun2024", 2024, 9, 22, u"秋分の日" },
        HolidayCase { "Seijin2024", 2024, 1, 8, u"成人の日" },
        HolidayCase { "Umi2024", 2024, 7, 15, u"海の日" },
        HolidayCase { "Citizens2009", 2009, 9, 22, u"国民の休日" },
        HolidayCase { "SubstituteNextDayBefore2007", 1998, 5, 4, u"振替え休日" },
        HolidayCase { "CitizensMay4Before2007", 1999, 5, 4, u"国民の休日" },
        HolidayCase { "NoCitizensOnSundayBefore2007", 1997, 5, 4, u"" },
        HolidayCase { "SubstitutePastMay4And5From2007", 2009, 5, 6, u"振替え休日" },
        HolidayCase { "SubstituteFirstFreeDay2008", 2008, 5, 6, u"振替え休日" },
        HolidayCase { "Seijin1999", 1999, 1, 15, u"成人の日" },
        HolidayCase { "Taiiku1999", 1999, 10, 10, u"体育の日" },
        HolidayCase { "Umi2002", 2002, 7, 20, u"海の日" },
        HolidayCase { "Keiro2002", 2002, 9, 15, u"敬老の日" },
        HolidayCase { "NoYamaIn2015", 2015, 8, 11, u"" },
        // No national holidays before the law of 20 July 1948; its first ones that year.
        HolidayCase { "Before1948Law", 1948, 1, 1, u"" },
        HolidayCase { "Shubun1948", 1948, 9, 23, u"秋分の日" },
        HolidayCase { "Ganjitsu1949", 1949, 1, 1, u"元日" },
        // 成人の日 moved to the second Monday in 2000.
        HolidayCase { "Seijin2000", 2000, 1, 10, u"成人の日" },
        HolidayCase { "NotSeijin2000Jan15", 2000, 1, 15, u"" },
        // 建国記念の日 from 1967.
        HolidayCase { "NoKenkoku1966", 1966, 2, 11, u"" },
        HolidayCase { "Kenkoku1967", 1967, 2, 11, u"建国記念の日" },
        // The emperor's birthday: 29 April, 23 December, none in 2019, 23 February.
        HolidayCase { "Tenno1988", 1988, 4, 29, u"天皇誕生日" },
        HolidayCase { "Midori1989", 1989, 4, 29, u"みどりの日" },
        HolidayCase { "Tenno1989Dec", 1989, 12, 23, u"天皇誕生日" },
        HolidayCase { "Tenno2018Substitute", 2018, 12, 24, u"振替え休日" },
        HolidayCase { "NoTenno2019Dec", 2019, 12, 23, u"" },
        HolidayCase { "NoTenno2019Feb", 2019, 2, 23, u"" },
        HolidayCase { "Tenno2020Substitute", 2020, 2, 24, u"振替え休日" },
        HolidayCase { "Tenno2024Feb", 2024, 2, 23, u"天皇誕生日" },
        HolidayCase { "NoTenno2026Dec", 2026, 12, 23, u"" },
        // 29 April and 4 May from 2007.
        HolidayCase { "Midori2006", 2006, 4, 29, u"みどりの日" },
        HolidayCase { "Showa2007", 2007, 4, 29, u"昭和の日" },
        HolidayCase { "Citizens2006May4", 2006, 5, 4, u"国民の休日" },
        HolidayCase { "Midori2007May4", 2007, 5, 4, u"みどりの日" },
        // 海の日 from 1996, the third Monday from 2003, moved for the 2020 and 2021 games.
        HolidayCase { "NoUmi1995", 1995, 7, 20, u"" },
        HolidayCase { "Umi1996", 1996, 7, 20, u"海の日" },
        HolidayCase { "Umi2003", 2003, 7, 21, u"海の日" },
        HolidayCase { "Umi2020", 2020, 7, 23, u"海の日" },
        HolidayCase { "NotUmi2020Monday", 2020, 7, 20, u"" },
        HolidayCase { "Umi2021", 2021, 7, 22, u"海の日" },
        // 山の日 from 2016, moved in 2020 and 2021 (a Sunday then, so the Monday too).
        HolidayCase { "Yama2016", 2016, 8, 11, u"山の日" },
        HolidayCase { "Yama2020", 2020, 8, 10, u"山の日" },
        HolidayCase { "NotYama2020Aug11", 2020, 8, 11, u"" },
        HolidayCase { "Yama2021", 2021, 8, 8, u"山の日" },
        HolidayCase { "Yama2021Substitute", 2021, 8, 9, u"振替え休日" },
        // 敬老の日 from 1966, the third Monday from 2003.
        HolidayCase { "NoKeiro1965", 1965, 9, 15, u"" },
        HolidayCase { "Keiro1966", 1966, 9, 15, u"敬老の日" },
        HolidayCase { "Keiro2004", 2004, 9, 20, u"敬老の日" },
        HolidayCase { "NotKeiro2004Sep15", 2004, 9, 15, u"" },
        // 体育の日 from 1966, second Monday from 2000, スポーツの日 from 2020.
        HolidayCase { "Taiiku1966", 1966, 10, 10, u"体育の日" },
        HolidayCase { "Taiiku2000", 2000, 10, 9, u"体育の日" },
        HolidayCase { "Taiiku2019", 2019, 10, 14, u"体育の日" },
        HolidayCase { "Sports2020", 2020, 7, 24, u"スポーツの日" },
        HolidayCase { "NotSports2020October", 2020, 10, 12, u"" },
        HolidayCase { "Sports2021", 2021, 7, 23, u"スポーツの日" },
        HolidayCase { "Sports2024", 2024, 10, 14, u"スポーツの日" },
        // One-off holidays, and the citizens' holidays they make in 2019 (across a month end).
        HolidayCase { "Wedding1959", 1959, 4, 10, u"皇太子明仁親王の結婚の儀" },
        HolidayCase { "Funeral1989", 1989, 2, 24, u"昭和天皇の大喪の礼" },
        HolidayCase { "Enthronement1990", 1990, 11, 12, u"即位礼正殿の儀" },
        HolidayCase { "Wedding1993", 1993, 6, 9, u"皇太子徳仁親王の結婚の儀" },
        HolidayCase { "Accession2019", 2019, 5, 1, u"天皇の即位の日" },
        HolidayCase { "Enthronement2019", 2019, 10, 22, u"即位礼正殿の儀" },
        HolidayCase { "Citizens2019Apr30", 2019, 4, 30, u"国民の休日" },
        HolidayCase { "Citizens2019May2", 2019, 5, 2, u"国民の休日" },
        HolidayCase { "Substitute2019May6", 2019, 5, 6, u"振替え休日" },
        // Substitute holidays from 12 April 1973 only.
        HolidayCase { "NoSubstituteFeb1973", 1973, 2, 12, u"" },
        HolidayCase { "Substitute1973", 1973, 4, 30, u"振替え休日" },
        // Citizens' holidays from 27 December 1985 only.
        HolidayCase { "NoCitizens1985", 1985, 5, 4, u"" },
        HolidayCase { "Citizens1988", 1988, 5, 4, u"国民の休日" },
        HolidayCase { "May4SubstituteNotCitizens1987", 1987, 5, 4, u"振替え休日" },
        // Equinoxes: the formula fitted to 1900–1979, and the one for 2100–2150.
        HolidayCase { "Shunbun1975", 1975, 3, 21, u"春分の日" },
        HolidayCase { "NotShunbun1975Mar20", 1975, 3, 20, u"" },
        HolidayCase { "Shubun1979", 1979, 9, 24, u"秋分の日" },
        HolidayCase { "Shunbun1980", 1980, 3, 20, u"春分の日" },
        HolidayCase { "Shunbun2100", 2100, 3, 20, u"春分の日" },
        HolidayCase { "Shubun2100", 2100, 9, 23, u"秋分の日" }),
    [](const auto &p) { return std::string(p.param.name); });

TEST(Holiday, LookupRebuildsForAnotherYear)
{
    HolidayTable table;
    // Year 0 marks a table that has not been built yet.
    EXPECT_EQ(table.Year, 0);
    QString name;
    EXPECT_TRUE(LookupHoliday(table, 2024, 1, 1, &name));
    EXPECT_EQ(table.Year, 2024);
    // The name still holds New Year's Day from the lookup above, and 2 January is no holiday. The
    // call therefore has to rebuild the table for 2025 and also empty the name.
    EXPECT_FALSE(LookupHoliday(table, 2025, 1, 2, &name));
    EXPECT_EQ(table.Year, 2025);
    EXPECT_TRUE(name.isEmpty());
    // 13 January 2025 is the second Monday. The name argument may be left out when only the yes or
    // no matters.
    EXPECT_TRUE(LookupHoliday(table, 2025, 1, 13)); // no name buffer
}

TEST(Holiday, SubstituteAndCitizensRowsFollowTheRuleRows)
{
    HolidayTable table;
    BuildHolidayTable(table, 2019);
    // 2019 fills 22 rows: 17 from the rules, three substitutes for the Sundays 5 May, 11 August
    // and 3 November, and two citizens' holidays. The assertion stops the test before the fixed
    // row numbers below could read past the filled part.
    ASSERT_EQ(table.Count, 22);
    const auto nameOf = [&](int row) { return QString::fromUtf16(table.Entries[row].Name); };
    EXPECT_EQ(nameOf(0), u"元日");
    // Rows 0 to 16 come straight from the rules, so neither derived name may appear among them. A
    // new rule row that applies to 2019 shifts this bound and the row numbers below.
    for (int row = 0; row < 17; ++row) {
        EXPECT_NE(nameOf(row), u"振替え休日");
        EXPECT_NE(nameOf(row), u"国民の休日");
    }
    // The last two rows are 30 April and 2 May, each enclosed by holidays: 29 April and 1 May,
    // then 1 May and 3 May.
    EXPECT_EQ(nameOf(20), u"国民の休日");
    EXPECT_EQ(nameOf(21), u"国民の休日");
}

TEST(Holiday, AnyYearComputes)
{
    HolidayTable table;
    // The extreme years probe the year arithmetic: the largest int still has its New Year's Day,
    // while the smallest, like year 1, lies before the law and has no holiday.
    EXPECT_TRUE(LookupHoliday(table, std::numeric_limits<int>::max(), 1, 1));
    EXPECT_FALSE(LookupHoliday(table, std::numeric_limits<int>::min(), 1, 1));
    EXPECT_FALSE(LookupHoliday(table, 1, 1, 1));
    EXPECT_LE(table.Count, HolidayTable::kCapacity);
    for (int year = 1948; year <= 2200; ++year) {
        BuildHolidayTable(table, year);
        // Strictly less, so that each of these years leaves at least one row free; a new holiday
        // that uses up the last one fails here and calls for a larger kCapacity.
        EXPECT_LT(table.Count, HolidayTable::kCapacity) << year;
    }
}

} // namespace
