/*
 * Checks the moon calculations against published phases and their own limits. DateToMjd and
 * LocalMomentToMjd supply the day numbers; ComputeMoonPhase reads the Moment of a MoonPhaseInfo
 * and fills in age, phase and illuminated share; NextPhaseTime and NextPhaseAfterDay search
 * forward for a given angle. Times are Japanese local time, and a found phase carries an extra
 * half hour, so expected times lie 30 minutes after the published ones.
 */
#include "Moonage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The optional is dereferenced unchecked, so callers must pass a date and time that exist.
TDateTime Local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return *EncodeDateTime(year, month, day, hour, minute, second);
}

QString Format(TDateTime moment)
{
    return DateTimeToQDateTime(moment).toString(u"yyyy-MM-dd HH:mm"_s);
}

TEST(Moonage, ModifiedJulianDay)
{
    EXPECT_EQ(DateToMjd(2000, 1, 1), 51544);
    EXPECT_EQ(DateToMjd(1858, 11, 17), 0);
    // 29 February lies between the two dates in 2024 but not in 1900, hence 2 and 1.
    EXPECT_EQ(DateToMjd(2024, 3, 1) - DateToMjd(2024, 2, 28), 2);
    EXPECT_EQ(DateToMjd(1900, 3, 1) - DateToMjd(1900, 2, 28), 1);
    // Local time is nine hours ahead of the day number's zero: 21:00 is noon there, thus the half.
    // The next line shows the same nine hours applied to 1800.
    EXPECT_EQ(LocalMomentToMjd(Local(2000, 1, 1, 21, 0)), 51544.5L);
    EXPECT_EQ(LocalMomentToMjd(Local(1800, 6, 1, 9, 0)), DateToMjd(1800, 6, 1));
}

TEST(Moonage, SecondsAreIgnored)
{
    MoonPhaseInfo whole;
    whole.Moment = Local(2024, 5, 10, 12, 34, 0);
    MoonPhaseInfo seconds;
    seconds.Moment = Local(2024, 5, 10, 12, 34, 59);
    ComputeMoonPhase(whole);
    ComputeMoonPhase(seconds);
    EXPECT_EQ(whole.Age, seconds.Age);
    EXPECT_EQ(whole.Phase, seconds.Phase);
    EXPECT_EQ(whole.Illuminated, seconds.Illuminated);
}

// Full and new moons of 2024 as published (JST): the series hit them within minutes.
TEST(Moonage, PhasesOf2024)
{
    struct Case
    {
        TDateTime start;
        double angle;
        // Only a prefix, so the last digit of the minute is free: 02:54 plus 30 minutes is 03:24,
        // and "03:2" accepts 03:20 to 03:29.
        const char16_t *expected; // the published minute, plus the half hour
    };
    const Case cases[] = {
        { Local(2024, 1, 1, 0, 0), kFullMoonAngle, u"2024-01-26 03:2" }, // 02:54
        { Local(2024, 6, 1, 0, 0), kFullMoonAngle, u"2024-06-22 10:3" }, // 10:08
        { Local(2024, 2, 1, 0, 0), kNewMoonAngle, u"2024-02-10 08:2" }, // 07:59
        { Local(2024, 12, 1, 0, 0), kFullMoonAngle, u"2024-12-15 18:3" }, // 18:02
    };
    for (const Case &c : cases) {
        TDateTime moment = c.start;
        // Replaces the start moment with the found one, which is why the loop works on a copy.
        NextPhaseTime(moment, c.angle);
        EXPECT_TRUE(Format(moment).startsWith(QString::fromUtf16(c.expected)))
            << Format(moment).toStdString();
    }
}

TEST(Moonage, AgeAroundANewMoon)
{
    // New moon 2024-02-10 07:59 JST.
    MoonPhaseInfo atNewMoon;
    atNewMoon.Moment = Local(2024, 2, 10, 7, 58);
    ComputeMoonPhase(atNewMoon);
    // One minute before the published time already counts as the new moon, with an age of exactly
    // 0; an hour earlier, below, the old cycle is still near its end at about 29.5 days.
    EXPECT_EQ(atNewMoon.Age, 0.0);
    EXPECT_LT(atNewMoon.Illuminated, 1e-5);

    MoonPhaseInfo hourBefore;
    hourBefore.Moment = Local(2024, 2, 10, 6, 58);
    ComputeMoonPhase(hourBefore);
    EXPECT_NEAR(hourBefore.Age, 29.5, 0.3);
    EXPECT_GT(hourBefore.Phase, 0.99);

    MoonPhaseInfo full;
    full.Moment = Local(2024, 6, 22, 10, 8);
    ComputeMoonPhase(full);
    EXPECT_NEAR(full.Phase, 0.5, 0.001);
    EXPECT_NEAR(full.Illuminated, 1.0, 1e-4);
}

TEST(Moonage, AgeStaysInRange)
{
    for (int day = 0; day < 800; ++day) {
        MoonPhaseInfo info;
        // A TDateTime counts days, so 1/24 is an hour. Each step moves on a day and shifts the
        // hour, which takes 800 samples through some 27 lunations at changing times of day.
        info.Moment = Local(2023, 1, 1, 0, 0) + day + (day % 24) / 24.0;
        ComputeMoonPhase(info);
        ASSERT_GE(info.Age, 0.0) << day;
        ASSERT_LT(info.Age, 30.0) << day;
        ASSERT_GE(info.Phase, 0.0) << day;
        // Phase wraps to 0 and must stay below 1, whereas the illuminated share may reach 1 at
        // full moon.
        ASSERT_LT(info.Phase, 1.0) << day;
        ASSERT_GE(info.Illuminated, 0.0) << day;
        ASSERT_LE(info.Illuminated, 1.0) << day;
    }
}

TEST(Moonage, PhaseLessThanAnHourAwayIsSkipped)
{
    // Full moon 2024-06-22 10:08 JST; the next one 2024-07-21 19:17.
    TDateTime nearly = Local(2024, 6, 22, 9, 30);
    // From 9:30 the full moon is 38 minutes off and is passed over; from 9:00, below, it is 68
    // minutes off and is found.
    NextPhaseTime(nearly, kFullMoonAngle);
    EXPECT_TRUE(Format(nearly).startsWith(u"2024-07-21 19:")) << Format(nearly).toStdString();

    TDateTime earlier = Local(2024, 6, 22, 9, 0);
    NextPhaseTime(earlier, kFullMoonAngle);
    EXPECT_TRUE(Format(earlier).startsWith(u"2024-06-22 10:")) << Format(earlier).toStdString();
}

TEST(Moonage, NextPhaseAfterDay)
{
    // The full moon's own day gives the next month's; the day before gives it.
    EXPECT_TRUE(
        Format(NextPhaseAfterDay(2024, 6, 22, kFullMoonAngle)).startsWith(u"2024-07-21 19:"));
    EXPECT_TRUE(
        Format(NextPhaseAfterDay(2024, 6, 21, kFullMoonAngle)).startsWith(u"2024-06-22 10:"));
    // Full moon 2011-12-10 23:36 JST: its half hour carries it into the next day, so it is
    // the answer for the 10th itself.
    EXPECT_TRUE(
        Format(NextPhaseAfterDay(2011, 12, 10, kFullMoonAngle)).startsWith(u"2011-12-11 00:"));
    // Asking from the 11th passes over the moment just after midnight on that day and moves on to
    // January.
    EXPECT_TRUE(Format(NextPhaseAfterDay(2011, 12, 11, kFullMoonAngle)).startsWith(u"2012-01-09"));
}

} // namespace
