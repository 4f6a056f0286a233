/*
 * Checks the captions of the calendar's jump and context menus and the way back from a caption to
 * a date. JumpMenuCaptions lays out the months around a given one, and JumpMenuTarget reads the
 * chosen caption again, so the two must agree on the format. The other functions word the next
 * moon phases, the count days and today.
 */
#include "NavigationMenus.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(JumpMenu, FebruaryListsSixMonthsBackAndTwelveAheadWithoutItself)
{
    const auto captions = JumpMenuCaptions(2025, 2);
    // Entries 0 to 5 are the months before, 7 to 18 those after and 20 the date prompt, with
    // separators at 6 and 19; the next test relies on these positions.
    const QStringList expected { u"2024/08"_s, u"2024/09"_s, u"2024/10"_s,
                                 u"2024/11"_s, u"2024/12"_s, u"2025/01"_s,
                                 u"-"_s,       u"2025/03"_s, u"2025/04"_s,
                                 u"2025/05"_s, u"2025/06"_s, u"2025/07"_s,
                                 u"2025/08"_s, u"2025/09"_s, u"2025/10"_s,
                                 u"2025/11"_s, u"2025/12"_s, u"2026/01"_s,
                                 u"2026/02"_s, u"-"_s,       u"指定した日付へ(&J) ..."_s };
    EXPECT_EQ(QStringList(captions.begin(), captions.end()), expected);
}

TEST(JumpMenu, YearEdgesAndShortYears)
{
    const auto january = JumpMenuCaptions(2025, 1);
    EXPECT_EQ(january[0], u"2024/07"_s);
    EXPECT_EQ(january[5], u"2024/12"_s);
    EXPECT_EQ(january[18], u"2026/01"_s);
    const auto december = JumpMenuCaptions(2025, 12);
    EXPECT_EQ(december[7], u"2026/01"_s);
    EXPECT_EQ(december[18], u"2026/12"_s);
    EXPECT_EQ(JumpMenuCaptions(999, 6)[7], u" 999/07"_s); // "%4u" pads with blanks
}

TEST(JumpMenu, ItemTargetIsTheFirstOfItsMonth)
{
    EXPECT_EQ(DateTimeToDate(*JumpMenuTarget(u"2025/03"_s)), QDate(2025, 3, 1));
    // The padding blank of a three-digit year must not stop the caption from being read back.
    EXPECT_EQ(DateTimeToDate(*JumpMenuTarget(u" 999/07"_s)), QDate(999, 7, 1));
    EXPECT_EQ(JumpMenuTarget(u"-"_s), std::nullopt);
}

TEST(CalMenu, PhaseCaptionsShowDateAndNearestHour)
{
    // The phase moment carries its extra half hour: 15:25 here is a phase near 14:55.
    const TDateTime full = *EncodeDateTime(2025, 3, 14, 15, 25);
    const TDateTime fresh = *EncodeDateTime(2025, 3, 29, 19, 27);
    // With the half hour included, dropping the minutes rounds to the nearest hour: 14:55 became
    // 15:25 and shows as 15.
    EXPECT_EQ(NextPhaseCaption(180, full), u"次の満月(&F) 25/03/14 15 時"_s);
    EXPECT_EQ(NextPhaseCaption(0, fresh), u"次の新月(&N) 25/03/29 19 時"_s);
}

TEST(CalMenu, CountDayItemsAndTheTodayItem)
{
    const TDateTime reference = *EncodeDate(2025, 2, 19);
    // From 19 February 2025 there are 9 days to the 28th and one more to 1 March.
    EXPECT_EQ(CountDayItemCaption(*EncodeDate(2025, 3, 1), reference), u"25/03/01  10日後"_s);
    EXPECT_EQ(CountDayItemCaption(*EncodeDate(2025, 2, 16), reference), u"25/02/16  3日前"_s);
    // A count day equal to the reference day gets no caption, just like one that is not set.
    EXPECT_EQ(CountDayItemCaption(reference, reference), QString());
    EXPECT_EQ(CountDayItemCaption(std::nullopt, reference), QString());
    EXPECT_EQ(TodayItemCaption(*EncodeDateTime(2025, 2, 6, 9, 30)), u"25/02/06  本日"_s);
}
