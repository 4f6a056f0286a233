/*
 * Works out weekdays and month lengths arithmetically and looks up one-character weekday names,
 * with no state kept between calls.
 */
#include "CalendarDate.h"

#include <cstdint>

namespace {

constexpr const char16_t *kWeekdayNames[] = { u"日", u"月", u"火", u"水", u"木", u"金", u"土" };

} // namespace

int WeekdayOfDate(int year, int month, int day)
{
    // 64-bit so that no year overflows; the result is brought into 1–7 for any year.
    std::int64_t y = year;
    std::int64_t m = month;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // last: 2024-01-01 becomes month 13 of 2023, the sum is 2549, 2549 % 7 is 1, and the result is
    // 2, Monday.
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    const std::int64_t w = y + y / 4 - y / 100 + y / 400 + (26 * m + 16) / 10 + day;
    return static_cast<int>((w % 7 + 7) % 7) + 1;
}

int MonthDays(int year, int month)
{
    switch (month) {
    case 2:
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

QString WeekdayName(int index)
{
    // The index is used as it comes, so a number from WeekdayOfDate must be lowered by 1 first.
    return QString::fromUtf16(kWeekdayNames[index]);
}
