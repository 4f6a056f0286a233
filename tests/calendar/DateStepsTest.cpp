/*
 * Checks the date arithmetic behind the calendar's move actions. One table feeds MoveStepTarget a
 * tag and a selected date and compares the resulting day; separate tests cover the tag that
 * returns the present moment, inputs without a target, and the count-day jump. Targets are
 * optionals, so an impossible move yields an empty value.
 */
#include "DateSteps.h"

#include <gtest/gtest.h>

namespace {

struct StepCase
{
    // The size picks the step and the sign its direction: 1 a day, 2 a week, 3 the first of the
    // next month or the last day of the previous one, 4 a year.
    int Tag;
    int Year, Month, Day;
    int ToYear, ToMonth, ToDay;
};

// clang-format off
constexpr StepCase kSteps[] = {
    { 1, 2025,  1, 31,  2025,  2,  1},
    {-1, 2025,  1,  1,  2024, 12, 31},
    { 2, 2025, 12, 29,  2026,  1,  5},
    {-2, 2025,  1,  3,  2024, 12, 27},
    { 3, 2025,  1, 31,  2025,  2,  1},
    { 3, 2025, 12, 15,  2026,  1,  1},
    {-3, 2024,  3,  1,  2024,  2, 29},
    {-3, 2025,  3,  1,  2025,  2, 28},
    {-3, 2025,  1, 20,  2024, 12, 31},
    { 4, 2025,  6, 10,  2026,  6, 10},
    { 4, 2023,  2, 28,  2024,  2, 28},
    // 29 February has no twin in a common year: the 28th, not an error.
    { 4, 2024,  2, 29,  2025,  2, 28},
    {-4, 2024,  2, 29,  2023,  2, 28},
    { 4, 2096,  2, 29,  2097,  2, 28},
    {-4, 2004,  2, 29,  2003,  2, 28},
};
// clang-format on

} // namespace

TEST(DateSteps, EveryMoveActionFromTheSelectedDate)
{
    for (const StepCase &c : kSteps) {
        const auto target = MoveStepTarget(c.Tag, c.Year, c.Month, c.Day, 0);
        // An empty optional must not be dereferenced below, so the test ends at the first row
        // without a target.
        ASSERT_TRUE(target.has_value()) << c.Tag << " " << c.Year << "-" << c.Month << "-" << c.Day;
        EXPECT_EQ(DateTimeToDate(*target), QDate(c.ToYear, c.ToMonth, c.ToDay))
            << c.Tag << " " << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

TEST(DateSteps, TodayIsTheCurrentMomentItself)
{
    const TDateTime now = *EncodeDateTime(2026, 12, 17, 19, 45);
    EXPECT_EQ(MoveStepTarget(0, 2025, 3, 3, now), now);
}

TEST(DateSteps, NoTargetForUnknownTagsOrBeyondTheCalendar)
{
    EXPECT_EQ(MoveStepTarget(5, 2025, 3, 3, 0), std::nullopt);
    // The following day would lie in year 10000; the next two checks cross the same edge by month
    // and by year.
    EXPECT_EQ(MoveStepTarget(1, 9999, 12, 31, 0), std::nullopt);
    EXPECT_EQ(MoveStepTarget(3, 9999, 12, 1, 0), std::nullopt);
    EXPECT_EQ(MoveStepTarget(4, 9999, 3, 1, 0), std::nullopt);
    EXPECT_EQ(MoveStepTarget(-1, 1, 1, 1, 0), std::nullopt);
    EXPECT_EQ(MoveStepTarget(1, 2025, 2, 30, 0), std::nullopt);
}

TEST(DateSteps, CountDayJumpOnlyWhileTheTargetIsSet)
{
    const TDateTime target = *EncodeDate(2025, 3, 1);
    EXPECT_EQ(CountDayJumpTarget(WholeDays(target), true), target);
    EXPECT_EQ(CountDayJumpTarget(WholeDays(target), false), std::nullopt);
}
