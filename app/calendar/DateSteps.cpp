#include "DateSteps.h"

#include "Holiday.h"

namespace {

std::optional<TDateTime> WithinRange(TDateTime moment)
{
    static const TDateTime first = *EncodeDate(1, 1, 1);
    static const TDateTime last = *EncodeDate(9999, 12, 31);
    if (moment < first || moment >= last + 1)
        return std::nullopt;
    return moment;
}

// A year step keeps month and day; 29 February has no twin in a common year and goes to
// the 28th, rather than failing as a date that does not exist.
std::optional<TDateTime> SameDayOfYear(int year, int month, int day)
{
    if (month == 2 && day == 29 && MonthDays(year, 2) == 28)
        day = 28;
    return EncodeDate(year, month, day);
}

} // namespace

std::optional<TDateTime> MoveStepTarget(int tag, int year, int month, int day, TDateTime now)
{
    const std::optional<TDateTime> selected = EncodeDate(year, month, day);
    if (!selected)
        return std::nullopt;
    const TDateTime d = *selected;
    switch (tag) {
    case 0:
        return now;
    case 1:
        return WithinRange(d + 1);
    case -1:
        return WithinRange(d - 1);
    case 2:
        return WithinRange(d + 7);
    case -2:
        return WithinRange(d - 7);
    case 3:
        return WithinRange(d + (MonthDays(year, month) - day + 1));
    case -3:
        return WithinRange(d - day);
    case 4:
        return SameDayOfYear(year + 1, month, day);
    case -4:
        return SameDayOfYear(year - 1, month, day);
    default:
        return std::nullopt;
    }
}

std::optional<TDateTime> CountDayJumpTarget(int tag, bool targetSet)
{
    if (!targetSet)
        return std::nullopt;
    return WithinRange(tag);
}
