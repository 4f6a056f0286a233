// The texts of the three status panes: the clock with the moon, the distance of the
// selected date from today, and the count-day targets.
#pragma once

#include "DateTime.h"
#include "Moonage.h"

#include <QString>

#include <functional>
#include <optional>

// Texts whose widths size the first two panes.
inline constexpr char16_t kClockPaneSample[] = u" 00:00  月齢 29.50 (100.00%)↑ ";
inline constexpr char16_t kDayCountPaneSample[] = u" 9999日後 ";

// Whole days from `from` to `to`, truncated toward zero.
int DayDifference(TDateTime to, TDateTime from);

// "%d日後" for k > 0, "%d日前" with −k for k < 0 (k = 0 is the caller's case).
QString DaysAfterOrBefore(int k);

// Pane 1: "hh:mm  月齢 a.aa (p.pp%↑)" with "↑)" while the moon waxes (Phase < 0.5) and
// "↓)" from the full moon on.
QString ClockPaneText(int hour, int minute, const MoonPhaseInfo &moon);

// Pane 2: " 本日" on today, else the days after or before today.
QString DayCountPaneText(TDateTime selected, TDateTime today);

// One target's segment of pane 3: "<yy/mm/dd> " then " 当日!", "まで%d日" or "から%d日"
// counted from the reference.
QString CountSegment(TDateTime target, TDateTime reference);

// Pane 3: the segments of the set targets, three spaces between them.
QString CountPaneText(const std::optional<TDateTime> &target1,
                      const std::optional<TDateTime> &target2, TDateTime reference);

// The target whose "<yy/mm/dd>" a double click at x (pane coordinates) hits in the pane's
// caption, measured with textWidth; target 1's span reaches back to the pane's left edge.
// When both are hit the second wins, as both are acted on in order.
std::optional<TDateTime> CountPaneHitTarget(const QString &caption, int x,
                                            const std::optional<TDateTime> &target1,
                                            const std::optional<TDateTime> &target2,
                                            const std::function<int(const QString &)> &textWidth);
