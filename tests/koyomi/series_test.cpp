// The angle helpers, the sun series and the moon-phase searches.
#include "date_state.h"
#include "koyomi_test_support.h"
#include "query_state.h"
#include "searches.h"
#include "series.h"

#include <gtest/gtest.h>

namespace {

using koyomi::State;

TEST(NormalizeDegreesTest, ReducesByWholeTurnsKeepingExactly360)
{
    struct Case
    {
        double In;
        double Out;
    };
    for (const Case c :
         { Case { 720.5, 0.5 }, Case { -0.5, 359.5 }, Case { 360.0, 360.0 }, Case { 360.25, 0.25 },
           Case { 0.0, 0.0 }, Case { -720.0, 0.0 }, Case { 1080.0, 0.0 }, Case { 359.75, 359.75 } })
        EXPECT_DOUBLE_EQ(koyomi::NormalizeDegrees(c.In), c.Out) << c.In;
}

TEST(WholePartTest, DropsTheFractionTowardZero)
{
    EXPECT_EQ(koyomi::WholePart(2.9), 2.0);
    EXPECT_EQ(koyomi::WholePart(-2.9), -2.0);
}

TEST(SunPositionTest, EndOf1999)
{
    // T = 25: 1999-12-31 06:00 UT.
    koyomi::SunPosition(25.0);
    EXPECT_NEAR(State.SunLongitude, 279.09, 0.01);
    EXPECT_NEAR(State.SunLogDistance, -0.0073, 0.0001);
    EXPECT_NEAR(State.SunDistance, 0.983, 0.001);
}

TEST(EphemerisYearsTest, AddsTheDynamicalTimeCorrection)
{
    // 1.43e-6 years, about 45 seconds, at the epoch.
    EXPECT_DOUBLE_EQ(koyomi::EphemerisYears(0.0), 0.00000143);
    EXPECT_DOUBLE_EQ(koyomi::EphemerisYears(365.25), 1.0 + (0.0317 + 1.43) * 0.000001);
}

double DayCountOf(int y, int m, int d)
{
    return koyomi::DateToDayCount(y, m, d).DayCount;
}

TEST(MoonAgeAtHourTest, CountsFromThePreviousNewMoon)
{
    // New moon of 2001-03-25.
    EXPECT_DOUBLE_EQ(koyomi::MoonAgeAtHour(12.0, DayCountOf(2001, 4, 6)), 12.1);
    EXPECT_DOUBLE_EQ(State.MoonAge, 12.1);
}

TEST(MoonAgeAtHourTest, GrowsADayADayAndRestartsAfterEachNewMoon)
{
    // Includes the springs where the new moon falls just after the equinox, when the
    // sun's reduced longitude is just above 0 and the moon's just below 360.
    double previous = -1.0;
    koyomi_test::ForEachDay({ 2021, 1, 1 }, { 2024, 12, 31 }, [&](const koyomi_test::Date &d) {
        const double age = koyomi::MoonAgeAtHour(12.0, DayCountOf(d.Year, d.Month, d.Day));
        ASSERT_GE(age, 0.0) << d;
        ASSERT_LE(age, 29.9) << d;
        if (previous >= 0.0 && age > previous) {
            EXPECT_NEAR(age - previous, 1.0, 0.35) << d;
        } else if (previous >= 0.0) {
            EXPECT_LT(age, 1.5) << d;
        }
        previous = age;
    });
}

TEST(PhaseOffsetTest, FindsTheNewMoonOfTheCurrentDate)
{
    // 1985-03-21: new moon about 21:00 JST, the day after the March equinox.
    int solarMonth = 0;
    koyomi::SetData(35.68, 139.75, 0.0, 1985, 3, 21, solarMonth);
    EXPECT_NEAR(koyomi::PhaseOffset(0.0), 0.87, 0.01);
    EXPECT_DOUBLE_EQ(State.SearchTime, koyomi::PhaseOffset(0.0));
}

TEST(NewMoonOffsetTest, LiesWithinTheDayOfTheNewMoon)
{
    // New moons at about 20:57 JST on 2024-01-11 and 2:23 on 2023-03-22.
    EXPECT_NEAR(koyomi::NewMoonOffset(DayCountOf(2024, 1, 11)), 0.873, 0.003);
    EXPECT_NEAR(koyomi::NewMoonOffset(DayCountOf(2023, 3, 22)), 0.100, 0.003);
    EXPECT_GT(koyomi::NewMoonOffset(DayCountOf(2024, 1, 10)), 1.0);
    EXPECT_LT(koyomi::NewMoonOffset(DayCountOf(2024, 1, 12)), 0.0);
}

} // namespace
