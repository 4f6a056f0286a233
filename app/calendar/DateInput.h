// The text of the date input box ("指定した日付へ").
#pragma once

#include "DateTime.h"

#include <QString>

#include <optional>

// The message for text that does not make a date.
inline constexpr char16_t kInvalidDateMessage[] = u"不正な日付です";

// Reads the typed text by the number of "/" in it, taking what is missing from the
// selected date:
//   "n"      n ≤ 12: month n of the selected year; else year n with the selected month;
//            the selected day either way;
//   "a/b"    a ≤ 12: month a, day b, the selected year; else year a, month b, the
//            selected day;
//   "y/m/d"  that date.
// Parts that are no number count as 0 (a lone number, the first part) or 1 (the others);
// a year below 100 gets 1900 added. Nullopt when the result is no date (show
// kInvalidDateMessage). The caller handles empty text (nothing happens).
std::optional<TDateTime> ParseDateInput(const QString &text, int selectedYear, int selectedMonth,
                                        int selectedDay);

// A whole number as the input box reads it: blanks before it, a sign, decimal digits or
// "$"/"0x" and hex digits, nothing after; fallback for anything else or beyond 32 bits.
int IntOrDefault(const QString &text, int fallback);
