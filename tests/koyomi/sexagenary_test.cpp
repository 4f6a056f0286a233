// Sexagenary names (EtoDll) and nine stars (KyuseiDll).
#include "koyomi_test_support.h"
#include "sexagenary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using koyomi_test::Date;
using koyomi_test::Utf8;

// One date with its sexagenary names and nine stars. Each array is indexed by the export's type
// minus 1.
struct CycleCase
{
    const char *Name;
    Date When;
    const char *Eto[3]; // year, month, day
    const char *Kyusei[3]; // year, month, day
};

void PrintTo(const CycleCase &c, std::ostream *os)
{
    *os << c.Name;
}

class CycleTest : public ::testing::TestWithParam<CycleCase>
{
};

TEST_P(CycleTest, NamesYearMonthAndDay)
{
    const CycleCase &c = GetParam();
    koyomi_test::SetDate(c.When);
    // EtoDll and KyuseiDll share one text buffer; Utf8 copies the first name before the second
    // call replaces it.
    for (int type = 1; type <= 3; ++type) {
        int stem = -1;
        int branch = -1;
        EXPECT_EQ(Utf8(EtoDll(type, &stem, &branch)), c.Eto[type - 1]) << "type " << type;
        int star = -1;
        EXPECT_EQ(Utf8(KyuseiDll(type, &star)), c.Kyusei[type - 1]) << "type " << type;
    }
}

// Year and month change at the solar terms, not on the first of January or of a month: 2024-02-03
// still has the year 癸卯 and the next day has 甲辰. Year stars count down, from 四緑 to 三碧, while day
// stars count up after the 冬至 switch: 2024-02-04 is 34 days after 一白, 34 modulo 9 is 7, and seven
// steps on is 八白.
INSTANTIATE_TEST_SUITE_P(CheckValues, CycleTest,
                         ::testing::Values(
                             // The 冬至 switch day: 陽遁 starts on 一白.
                             CycleCase { "NewYearsDay2024",
                                         { 2024, 1, 1 },
                                         { "癸卯", "甲子", "甲子" },
                                         { "四緑木星", "七赤金星", "一白水星" } },
                             // The 陰遁 count ends on 一白 the day before.
                             CycleCase { "NewYearsEve2023",
                                         { 2023, 12, 31 },
                                         { "癸卯", "甲子", "癸亥" },
                                         { "四緑木星", "七赤金星", "一白水星" } },
                             CycleCase { "DayBeforeRisshun2024",
                                         { 2024, 2, 3 },
                                         { "癸卯", "乙丑", "丁酉" },
                                         { "四緑木星", "六白金星", "七赤金星" } },
                             CycleCase { "Risshun2024",
                                         { 2024, 2, 4 },
                                         { "甲辰", "丙寅", "戊戌" },
                                         { "三碧木星", "五黄土星", "八白土星" } },
                             CycleCase { "Y2000",
                                         { 2000, 1, 1 },
                                         { "己卯", "丙子", "戊午" },
                                         { "一白水星", "七赤金星", "六白金星" } },
                             CycleCase { "February2027",
                                         { 2027, 2, 10 },
                                         { "丁未", "壬寅", "庚申" },
                                         { "九紫火星", "五黄土星", "三碧木星" } },
                             CycleCase { "March2027",
                                         { 2027, 3, 10 },
                                         { "丁未", "癸卯", "戊子" },
                                         { "九紫火星", "四緑木星", "四緑木星" } }),
                         [](const auto &p) { return std::string(p.param.Name); });

// Both indices count from 0 and advance by one a day, the stem modulo 10 and the branch modulo 12.
// From 2024-01-01 at 0, 0 it is 34 days to 2024-02-04, which gives 4 and 10; one day back gives 9
// and 11.
TEST(EtoTest, WritesTheIndicesOfTheDay)
{
    struct Case
    {
        Date When;
        int Stem;
        int Branch;
    };
    for (const Case c : { Case { { 2024, 2, 4 }, 4, 10 }, Case { { 2023, 12, 31 }, 9, 11 },
                          Case { { 2024, 1, 1 }, 0, 0 } }) {
        koyomi_test::SetDate(c.When);
        int stem = -1;
        int branch = -1;
        EtoDll(3, &stem, &branch);
        EXPECT_EQ(stem, c.Stem) << c.When;
        EXPECT_EQ(branch, c.Branch) << c.When;
    }
}

// A type outside 1 to 3 is used directly as the index, without a modulo. Index 10 is past the ten
// stems but still names branch 戌, so only the stem becomes a question mark; 12 and -5 miss both
// tables.
TEST(EtoTest, OtherTypesAreTakenAsTheIndex)
{
    koyomi_test::SetDate({ 2024, 2, 4 });
    int stem = -1;
    int branch = -1;
    EXPECT_EQ(Utf8(EtoDll(0, &stem, &branch)), "甲子");
    EXPECT_EQ(Utf8(EtoDll(10, &stem, &branch)), "?戌");
    EXPECT_EQ(stem, 10);
    EXPECT_EQ(branch, 10);
    EXPECT_EQ(Utf8(EtoDll(12, &stem, &branch)), "??");
    EXPECT_EQ(Utf8(EtoDll(-5, &stem, &branch)), "??");
    int star = -1;
    // The stars have indices 0 to 8, so 9 is the first without a name. The index is still written
    // to star as it was given.
    EXPECT_EQ(Utf8(KyuseiDll(9, &star)), "??");
    EXPECT_EQ(star, 9);
    EXPECT_EQ(Utf8(KyuseiDll(0, &star)), "一白水星");
    EXPECT_EQ(Utf8(KyuseiDll(40, &star)), "??");
}

TEST(NineStarSwitchTest, NearestKoshiOrKogoWithinADay)
{
    // MJD 60310 is 2024-01-01, a 甲子 day.
    const int koshi = 60310;
    // The checks below count from koshi, so the test stops here if that day is not 甲子.
    ASSERT_EQ(koyomi::DayStemBranch(koshi).Stem, 0);
    ASSERT_EQ(koyomi::DayStemBranch(koshi).Branch, 0);
    // The switch day is the nearest one in either direction, 10 days ahead here and 12 days back
    // below. The second argument selects the starting star: 1 gives 8, 2 gives 0, 3 gives 2 and 4
    // gives 6.
    EXPECT_EQ(koyomi::NineStarSwitch(koshi - 10, 2).Day, koshi);
    EXPECT_EQ(koyomi::NineStarSwitch(koshi - 10, 2).StartStar, 0);
    EXPECT_EQ(koyomi::NineStarSwitch(koshi + 12, 1).Day, koshi);
    EXPECT_EQ(koyomi::NineStarSwitch(koshi + 12, 1).StartStar, 8);
    // 30 days from two 甲子 days is a 甲午 day; a day either side still switches there.
    for (int offset : { -1, 0, 1 }) {
        // With offset -1 the day is 29 days after one 甲子 and 31 before the next, and with 1 the
        // reverse. In all three cases the day between them is chosen, not the nearer 甲子.
        const koyomi::StarSwitch summer = koyomi::NineStarSwitch(koshi + 30 + offset, 3);
        EXPECT_EQ(summer.Day, koshi + 30) << offset;
        EXPECT_EQ(summer.StartStar, 2) << offset;
        EXPECT_EQ(koyomi::NineStarSwitch(koshi + 30 + offset, 4).StartStar, 6) << offset;
    }
}

} // namespace
