/*
 * Checks the status bar texts for the clock, the day count and the two count targets, and the
 * mapping of a mouse position back to a target. Spacing, rounding and arrows are compared as exact
 * strings. The hit tests feed CountPaneText's own caption to CountPaneHitTarget, so a change to
 * the caption layout moves the expected pixel spans too.
 */
#include "StatusTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StatusTexts, ClockWithMoonAgeLightAndDirection)
{
    MoonPhaseInfo moon;
    moon.Age = 12.3456;
    moon.Illuminated = 0.87654;
    moon.Phase = 0.3;
    EXPECT_EQ(ClockPaneText(9, 5, moon), u"09:05  月齢 12.35 (87.65%↑)"_s);
    moon.Phase = 0.5; // the full moon itself already wanes
    EXPECT_EQ(ClockPaneText(23, 59, moon), u"23:59  月齢 12.35 (87.65%↓)"_s);
    // A zeroed moon has Phase 0, which already counts as waxing: the arrow points up from 0 and
    // turns down at 0.5.
    moon = {};
    EXPECT_EQ(ClockPaneText(0, 0, moon), u"00:00  月齢 0.00 (0.00%↑)"_s);
}

TEST(StatusTexts, DaysFromToday)
{
    const TDateTime today = *EncodeDate(2025, 2, 19);
    // The leading space belongs to the expected text for today.
    EXPECT_EQ(DayCountPaneText(today, today), u" 本日"_s);
    EXPECT_EQ(DayCountPaneText(today + 1, today), u"1日後"_s);
    EXPECT_EQ(DayCountPaneText(today - 400, today), u"400日前"_s);
}

TEST(StatusTexts, CountTargetsSegmentsAndTheirSpacing)
{
    const TDateTime reference = *EncodeDate(2025, 2, 19);
    // Ten days after 19 February 2025 is 1 March, because that February has 28 days.
    const TDateTime ahead = reference + 10;
    const TDateTime past = reference - 3;
    EXPECT_EQ(CountPaneText(ahead, past, reference), u"<25/03/01> まで10日   <25/02/16> から3日"_s);
    // Two spaces between ">" and 当日 on the day itself.
    EXPECT_EQ(CountPaneText(reference, std::nullopt, reference), u"<25/02/19>  当日!"_s);
    // With one target missing, its segment and the three separating spaces both disappear.
    EXPECT_EQ(CountPaneText(std::nullopt, past, reference), u"<25/02/16> から3日"_s);
    EXPECT_EQ(CountPaneText(std::nullopt, std::nullopt, reference), QString());
}

// Ten pixels a character: target 1's key spans 0..106, target 2's 196..296.
TEST(StatusTexts, DoubleClickFindsTheTargetUnderTheMouse)
{
    const TDateTime reference = *EncodeDate(2025, 2, 19);
    const std::optional<TDateTime> first = reference + 10;
    const std::optional<TDateTime> second = reference - 3;
    const QString caption = CountPaneText(first, second, reference);
    const auto width = [](const QString &text) { return int(text.size()) * 10; };
    EXPECT_EQ(CountPaneHitTarget(caption, 0, first, second, width), first);
    EXPECT_EQ(CountPaneHitTarget(caption, 106, first, second, width), first);
    // Pixel 150 lies over まで10日, which belongs to no target; only the bracketed date reacts.
    EXPECT_EQ(CountPaneHitTarget(caption, 150, first, second, width), std::nullopt);
    EXPECT_EQ(CountPaneHitTarget(caption, 196, first, second, width), second);
    EXPECT_EQ(CountPaneHitTarget(caption, 297, first, second, width), std::nullopt);
    // Only target 2 set: its span starts after its own offset, not at the pane's edge.
    const QString alone = CountPaneText(std::nullopt, second, reference);
    EXPECT_EQ(CountPaneHitTarget(alone, 3, std::nullopt, second, width), std::nullopt);
    EXPECT_EQ(CountPaneHitTarget(alone, 50, std::nullopt, second, width), second);
    EXPECT_EQ(CountPaneHitTarget(QString(), 50, first, second, width), std::nullopt);
}
