// Where the move commands go from the selected date.
#pragma once

#include "DateTime.h"

#include <optional>

// The message for a date that cannot be built (a step beyond the calendar, an impossible
// count date).
inline constexpr char16_t kDateConversionMessage[] = u"日付に変換できない値が渡されました";

// The target of a move action by its Tag, from the selected year, month and day:
//   0 now itself (the current moment), ±1 a day, ±2 a week, 3 the first of the next month,
//  −3 the last day of the previous month, ±4 the same month and day a year later or
//   earlier, where 29 February becomes 28 February in a common year.
// Nullopt for an unknown Tag or a target outside 0001-01-01 … 9999-12-31.
std::optional<TDateTime> MoveStepTarget(int tag, int year, int month, int day, TDateTime now);

// The day a count-day action goes to: its Tag as a day number while its target is set.
// Nullopt when the target is not set: the Tag then still holds a cleared target's day.
std::optional<TDateTime> CountDayJumpTarget(int tag, bool targetSet);
