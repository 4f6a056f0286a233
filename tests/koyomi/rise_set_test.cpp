// Moon age (MoonageDll) and rise, set and meridian times (MoonDll, SunDll) at the program's
// observer.
#include "koyomi_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using koyomi_test::Date;

// One event of the sun or moon. Type is passed on to SunDll or MoonDll: 1 is the rise, 2 the set,
// 3 the meridian passage, and for the sun 4 is dawn and 5 dusk. Hour is a decimal hour of the
// date, so 6.25 is 6:15.
struct EventCase
{
    const char *Name;
    Date When;
    int Type;
    double Hour;
    // A compass bearing from north through east for rise, set, dawn and dusk, but the height above
    // the horizon for the meridian passage. At latitude 35.68 the June noon sun stands at 90 -
    // 35.68 + 23.44 = 77.76 degrees.
    double Angle;
    double HourTolerance;
};

void PrintTo(const EventCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SunTest : public ::testing::TestWithParam<EventCase>
{
};

TEST_P(SunTest, GivesHourAndAngle)
{
    const EventCase &c = GetParam();
    koyomi_test::SetDate(c.When);
    double hour = 0.0;
    double angle = 0.0;
    SunDll(c.Type, &hour, &angle);
    EXPECT_NEAR(hour, c.Hour, c.HourTolerance);
    EXPECT_NEAR(angle, c.Angle, 0.1);
}

// Noon is held to 0.001 h, about 4 seconds, and the other events to 0.01 h, 36 seconds.
INSTANTIATE_TEST_SUITE_P(
    CheckValues, SunTest,
    ::testing::Values(EventCase { "Rise20240101", { 2024, 1, 1 }, 1, 6.84, 118.1, 0.01 },
                      EventCase { "Set20240101", { 2024, 1, 1 }, 2, 16.63, 241.9, 0.01 },
                      EventCase { "Noon20240101", { 2024, 1, 1 }, 3, 11.735, 31.31, 0.001 },
                      EventCase { "Dawn20240101", { 2024, 1, 1 }, 4, 6.25, 113.2, 0.01 },
                      EventCase { "Dusk20240101", { 2024, 1, 1 }, 5, 17.23, 246.9, 0.01 },
                      EventCase { "Rise20240621", { 2024, 6, 21 }, 1, 4.42, 60.0, 0.01 },
                      EventCase { "Set20240621", { 2024, 6, 21 }, 2, 19.00, 300.0, 0.01 },
                      EventCase { "Noon20240621", { 2024, 6, 21 }, 3, 11.714, 77.76, 0.001 },
                      EventCase { "Dawn20240621", { 2024, 6, 21 }, 4, 3.79, 54.1, 0.01 },
                      EventCase { "Dusk20240621", { 2024, 6, 21 }, 5, 19.64, 305.9, 0.01 }),
    [](const auto &p) { return std::string(p.param.Name); });

// The outputs start at values that no call here should produce, so an unwanted write would show.
// Types 0 and 6 lie just outside the valid range 1 to 5.
TEST(SunTest, OtherTypesWriteNothing)
{
    koyomi_test::SetDate({ 2024, 1, 1 });
    double hour = -3.0;
    double angle = -4.0;
    SunDll(6, &hour, &angle);
    SunDll(0, &hour, &angle);
    EXPECT_EQ(hour, -3.0);
    EXPECT_EQ(angle, -4.0);
}

class MoonTest : public ::testing::TestWithParam<EventCase>
{
};

// Type 3 runs after a type 1 call: it starts six hours after the rise.
TEST_P(MoonTest, GivesHourAndAngle)
{
    const EventCase &c = GetParam();
    koyomi_test::SetDate(c.When);
    double hour = 0.0;
    double angle = 0.0;
    if (c.Type == 3) {
        ASSERT_EQ(MoonDll(1, &hour, &angle), 1);
    }
    EXPECT_EQ(MoonDll(c.Type, &hour, &angle), 1);
    EXPECT_NEAR(hour, c.Hour, c.HourTolerance);
    // NAN in the table means that the angle is not checked; a comparison with NaN would fail
    // whatever the call wrote.
    if (!std::isnan(c.Angle)) {
        EXPECT_NEAR(angle, c.Angle, 0.1);
    }
}

// Hours can be negative when the event found belongs to the day before: -1.67 is 24 - 1.67 =
// 22.33, about 22:20 on June 20.
INSTANTIATE_TEST_SUITE_P(
    CheckValues, MoonTest,
    ::testing::Values(EventCase { "Rise20240101", { 2024, 1, 1 }, 1, 21.50, 78.0, 0.01 },
                      // 10.2249 h.
                      EventCase { "Set20240101", { 2024, 1, 1 }, 2, 10.225, 285.0, 0.005 },
                      EventCase { "Transit20240101", { 2024, 1, 1 }, 3, 3.46, 68.1, 0.01 },
                      EventCase { "Rise20240621", { 2024, 6, 21 }, 1, 18.64, 125.5, 0.01 },
                      EventCase { "Set20240621", { 2024, 6, 21 }, 2, 3.06, 235.9, 0.01 },
                      // The previous day's passage.
                      EventCase { "Transit20240621", { 2024, 6, 21 }, 3, -1.67, NAN, 0.01 }),
    [](const auto &p) { return std::string(p.param.Name); });

// MoonDll keeps the start of the type 3 search between calls, so the order of calls matters. The
// first search starts before the passage at 3.46 h and the second after it; both must settle on
// the same moment.
TEST(MoonTest, RepeatedTransitsStartSixHoursLaterEachTime)
{
    koyomi_test::SetDate({ 2024, 1, 1 });
    double rise = 0.0;
    double angle = 0.0;
    ASSERT_EQ(MoonDll(1, &rise, &angle), 1); // 21.50: +6 passes 24, so 1.0 h
    double first = 0.0;
    ASSERT_EQ(MoonDll(3, &first, &angle), 1);
    double second = 0.0;
    ASSERT_EQ(MoonDll(3, &second, &angle), 1); // from 7.0 h: the same passage
    EXPECT_NEAR(first, 3.46, 0.01);
    EXPECT_NEAR(second, first, 0.001);
}

// Type 4 is dawn for SunDll but has no meaning for MoonDll, which returns 0 and leaves both
// outputs alone.
TEST(MoonTest, OtherTypesWriteNothing)
{
    koyomi_test::SetDate({ 2024, 1, 1 });
    double hour = -3.0;
    double angle = -4.0;
    EXPECT_EQ(MoonDll(4, &hour, &angle), 0);
    EXPECT_EQ(hour, -3.0);
    EXPECT_EQ(angle, -4.0);
}

// One date with its moon age at noon, in days, and the hour of a new or full moon on that date, or
// a marker such as 80.0 or 88.8 when there is none.
struct AgeCase
{
    const char *Name;
    Date When;
    double Age;
    double PhaseHour; // sentinels exactly, hours to 0.01
};

void PrintTo(const AgeCase &c, std::ostream *os)
{
    *os << c.Name;
}

class MoonageTest : public ::testing::TestWithParam<AgeCase>
{
};

TEST_P(MoonageTest, GivesAgeAndPhaseHourAtNoon)
{
    const AgeCase &c = GetParam();
    koyomi_test::SetDate(c.When);
    double age = 0.0;
    double phaseHour = 0.0;
    MoonageDll(12.0, &age, &phaseHour);
    // The tight tolerance works because the ages come in whole tenths of a day.
    EXPECT_NEAR(age, c.Age, 1e-9);
    EXPECT_NEAR(phaseHour, c.PhaseHour, 0.01);
}

// Age and hour can be checked against each other. The new moon at 20.95 h on January 11 is 15.05 h
// before noon on the 12th, or 0.63 days, giving 0.6. At noon on the 11th it is still ahead, so the
// age is 29.1.
INSTANTIATE_TEST_SUITE_P(
    CheckValues, MoonageTest,
    ::testing::Values(AgeCase { "NewMoonTomorrow", { 2024, 1, 10 }, 28.1, 88.8 },
                      AgeCase { "NewMoonToday", { 2024, 1, 11 }, 29.1, 20.95 },
                      AgeCase { "AfterNewMoon", { 2024, 1, 12 }, 0.6, 80.0 },
                      AgeCase { "FullMoonToday", { 2024, 1, 26 }, 14.6, 2.90 },
                      AgeCase { "NewMoonEarlyMorning", { 2024, 4, 9 }, 0.4, 3.34 }),
    [](const auto &p) { return std::string(p.param.Name); });

} // namespace
