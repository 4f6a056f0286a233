// Captions of the header's month menu (JumpPopupMenu) and of the grid's menu
// (CalPopupMenu).
#pragma once

#include "DateTime.h"

#include <QString>

#include <array>
#include <optional>

inline constexpr int kJumpMenuItemCount = 21;
// The item that runs the date input action, and the caption it shows from that action.
inline constexpr int kJumpMenuInputItem = 20;
inline constexpr char16_t kInputDateCaption[] = u"指定した日付へ(&J) ...";

// The 21 captions for the selected year and month: items 0–18 the months from six before
// to twelve after the selected one as "%4u/%02u", item 6 (the selected month's place) and
// item 19 "-" (separators), item 20 the date input action's caption.
std::array<QString, kJumpMenuItemCount> JumpMenuCaptions(int year, int month);

// The first day of a month item's caption ("2025/03" → 1 March 2025); nullopt when the
// caption is no month.
std::optional<TDateTime> JumpMenuTarget(const QString &caption);

// "次の満月(&F) yy/mm/dd hh 時" for the angle 180, "次の新月(&N) yy/mm/dd hh 時" for 0,
// of a phase moment (which carries the extra half hour, so the hour is the nearest one).
QString NextPhaseCaption(double angle, TDateTime moment);

// A count-day item: "yy/mm/dd  " and "%d日後" or "%d日前" counted from the reference;
// empty (the item hidden) when the target is not set or lies on the reference day.
QString CountDayItemCaption(const std::optional<TDateTime> &target, TDateTime reference);

// "yy/mm/dd  本日" of the current moment; the item shows only away from today.
QString TodayItemCaption(TDateTime now);
