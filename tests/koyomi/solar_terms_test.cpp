// Solar terms and seasonal days (SekkiDll) and the term-day search (KisetuDll).
#include "koyomi_test_support.h"
#include "names.h"
#include "solar_terms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using koyomi_test::Date;

struct SekkiResult
{
    int Index;
    double Hour;
    double Longitude;
    std::string Name;
};

SekkiResult Sekki(const Date &date)
{
    koyomi_test::SetDate(date);
    SekkiResult r {};
    r.Name = koyomi_test::Utf8(SekkiDll(&r.Index, &r.Hour, &r.Longitude));
    return r;
}

struct SekkiCase
{
    const char *Name;
    Date When;
    int Index;
    const char *Term;
    double Hour; // hours, to 0.01; the none sentinels exactly
};

void PrintTo(const SekkiCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SekkiTest : public ::testing::TestWithParam<SekkiCase>
{
};

TEST_P(SekkiTest, GivesTermAndHourOfTheDay)
{
    const SekkiCase &c = GetParam();
    const SekkiResult r = Sekki(c.When);
    EXPECT_EQ(r.Index, c.Index);
    EXPECT_EQ(r.Name, c.Term);
    EXPECT_NEAR(r.Hour, c.Hour, 0.01);
}

// Hours with the dynamical-time argument, about 0.02 h earlier than with plain time.
INSTANTIATE_TEST_SUITE_P(
    CheckValues, SekkiTest,
    ::testing::Values(SekkiCase { "Risshun2024", { 2024, 2, 4 }, 1, "立春", 17.44 },
                      SekkiCase { "DayBeforeRisshun2024", { 2024, 2, 3 }, 27, "－－", 99.9 },
                      SekkiCase { "Shokan2024", { 2024, 1, 6 }, 23, "小寒", 5.81 },
                      SekkiCase { "Shunbun2024", { 2024, 3, 20 }, 4, "春分", 12.11 },
                      SekkiCase { "Nyubai2024", { 2024, 6, 10 }, 25, "入梅", 18.58 },
                      SekkiCase { "Hangesho2024", { 2024, 7, 1 }, 26, "半夏生", 17.55 },
                      SekkiCase { "SummerDoyo2024", { 2024, 7, 19 }, 0, "土用", 13.32 },
                      // The sun passes from below the degree to more than one past it.
                      SekkiCase { "WinterDoyo2024", { 2024, 1, 18 }, 0, "土用", 0.39 },
                      SekkiCase { "Taisetsu2024", { 2024, 12, 7 }, 21, "大雪", 0.26 },
                      // 立春 two minutes before midnight, so the next day has none.
                      SekkiCase { "Risshun2021", { 2021, 2, 3 }, 1, "立春", 23.98 },
                      SekkiCase { "DayAfterRisshun2021", { 2021, 2, 4 }, 27, "－－", 99.9 },
                      // Less than a degree in the day (slow sun in early July).
                      SekkiCase { "NoWholeDegree2024", { 2024, 7, 7 }, 27, "－－", 88.8 }),
    [](const auto &p) { return std::string(p.param.Name); });

TEST(SekkiTest, WritesTheUnreducedEndOfDayLongitude)
{
    EXPECT_NEAR(Sekki({ 2024, 3, 20 }).Longitude, 360.49, 0.01);
    // The mean part wraps during 2024-03-22: the end-of-day value drops by a turn, and the
    // day still counts as crossing a whole degree, not a term.
    const SekkiResult wrapped = Sekki({ 2024, 3, 22 });
    EXPECT_LT(wrapped.Longitude, 5.0);
    EXPECT_EQ(wrapped.Index, koyomi::kNoTermIndex);
    EXPECT_EQ(wrapped.Hour, 99.9);
}

// Every term and seasonal day falls on exactly one day of every year: 24 terms, four starts
// of 土用, 入梅 and 半夏生.
TEST(SekkiTest, EveryTermOnceAYearFrom1975To2050)
{
    for (int year = 1975; year <= 2050; ++year) {
        std::array<int, 28> days {};
        int noDegree = 0;
        int otherDegree = 0;
        koyomi_test::ForEachDay({ year, 1, 1 }, { year, 12, 31 }, [&](const Date &d) {
            koyomi_test::SetDate(d);
            int index = -1;
            double hour = 0.0;
            double longitude = 0.0;
            SekkiDll(&index, &hour, &longitude);
            ASSERT_GE(index, 0) << d;
            ASSERT_LE(index, 27) << d;
            ++days[static_cast<std::size_t>(index)];
            if (index == koyomi::kNoTermIndex) {
                ASSERT_TRUE(hour == 88.8 || hour == 99.9) << d << ' ' << hour;
                ++(hour == 88.8 ? noDegree : otherDegree);
            } else {
                EXPECT_GE(hour, 0.0) << d;
                EXPECT_LE(hour, 24.0) << d;
            }
        });
        EXPECT_EQ(days[0], 4) << year;
        for (std::size_t i = 1; i < 27; ++i)
            EXPECT_EQ(days[i], 1) << year << " term " << i;
        if (year == 2024) {
            EXPECT_EQ(days[27], 366 - 30);
            EXPECT_EQ(otherDegree, 329);
            EXPECT_EQ(noDegree, 7);
        }
    }
}

TEST(SekkiTest, DaysWithinOneDegreeLieBetweenAprilAndSeptember)
{
    koyomi_test::ForEachDay({ 2024, 1, 1 }, { 2024, 12, 31 }, [](const Date &d) {
        if (Sekki(d).Hour == 88.8) {
            EXPECT_GE(d.Month, 4) << d;
            EXPECT_LE(d.Month, 9) << d;
        }
    });
}

TEST(TermIndexOfDegreeTest, BothEndsOfTheCircleAreShunbun)
{
    EXPECT_EQ(koyomi::TermIndexOfDegree(0), 4);
    EXPECT_EQ(koyomi::TermIndexOfDegree(360), 4);
    for (int degree : { 27, 117, 207, 297 })
        EXPECT_EQ(koyomi::TermIndexOfDegree(degree), 0) << degree;
    EXPECT_EQ(koyomi::TermIndexOfDegree(1), -1);
}

struct KisetuCase
{
    const char *Name;
    int Year;
    int Type;
    int Day;
    double Hour;
};

void PrintTo(const KisetuCase &c, std::ostream *os)
{
    *os << c.Name;
}

class KisetuTest : public ::testing::TestWithParam<KisetuCase>
{
};

TEST_P(KisetuTest, GivesDayAndHourOfTheTerm)
{
    const KisetuCase &c = GetParam();
    koyomi_test::SetDate({ c.Year, 7, 1 });
    double hour = -1.0;
    EXPECT_EQ(KisetuDll(c.Type, &hour), c.Day);
    EXPECT_NEAR(hour, c.Hour, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    CheckValues, KisetuTest,
    ::testing::Values(KisetuCase { "Risshun2024", 2024, 1, 4, 17.44 },
                      KisetuCase { "Shunbun2024", 2024, 2, 20, 12.11 },
                      KisetuCase { "Shubun2024", 2024, 3, 22, 21.73 },
                      // Already past 315 at 0:00 of February 4 in dynamical time.
                      KisetuCase { "Risshun2021", 2021, 1, 3, 23.98 }),
    [](const auto &p) { return std::string(p.param.Name); });

TEST(KisetuTest, OtherTypesReturnZeroAndLeaveHourAlone)
{
    koyomi_test::SetDate({ 2024, 7, 1 });
    for (int type : { 0, 4, -1 }) {
        double hour = -7.0;
        EXPECT_EQ(KisetuDll(type, &hour), 0) << type;
        EXPECT_EQ(hour, -7.0) << type;
    }
}

TEST(TermDayInMonthTest, StartPastTheTargetGivesTheDayBefore)
{
    const koyomi::TermDay found = koyomi::TermDayInMonth(2024, 2, 10, 315.0);
    EXPECT_EQ(found.DayOfMonth, 9);
    EXPECT_GT(found.Hour, 0.0);
    EXPECT_LT(found.Hour, 24.0);
}

} // namespace
