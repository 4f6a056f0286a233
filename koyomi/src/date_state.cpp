#include "date_state.h"

#include "query_state.h"
#include "series.h"
#include "sun_days.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace koyomi {

DayCounts DateToDayCount(int year, int month, int day)
{
    const double y = year;
    const double m = month;
    const double d = day;

    const double q = (y - 1900.0) * 0.25;
    const double a = std::floor(1461.0 * q);
    const double c = std::floor(1.0 - (q - std::floor(q))); // 1 in a leap year
    const double b = std::floor((m + 7.0) * 0.1); // 0 for January and February
    const double e = std::floor((m + 4.4) * 0.44);
    // 0.375 day = 9 hours: 0:00 JST is 15:00 UT of the day before.
    const double dayCount = (b - 1.0) * c + 31.0 * m + a + d - e * b - 0.375 - 27424.0;

    // January and February count as months 13 and 14 of the year before.
    const int shiftedMonth = month >= 3 ? month : month + 12;
    const int shiftedYear = month >= 3 ? year : year - 1;
    const double years = static_cast<double>(shiftedYear) - 1900.0;
    const double months = shiftedMonth;
    const double dayCount1900 = 365.0 * years + 30.0 * months + d + std::floor(years * 0.25)
        + std::floor(3.0 * (months + 1.0) * 0.2) - 33.5 - 0.375;

    return { dayCount, dayCount1900 };
}

int DayNumber(double c)
{
    // Toward zero as a 32-bit cast would; clamped so that absurd dates stay defined.
    const double whole = std::trunc(c);
    if (!(whole > INT_MIN))
        return INT_MIN;
    if (!(whole < INT_MAX))
        return INT_MAX;
    return static_cast<int>(whole);
}

int ModifiedJulianDay(double c)
{
    return DayNumber(c + 42413.0);
}

int SolarMonthNumber(double c)
{
    const double l = NormalizeDegrees(PlainSunLongitude(State.Year, c + 1.0));
    State.EndOfDaySunLongitude = l;

    // clang-format off
    if (l >= 345.0) return 2;
    if (l >= 315.0) return 1;
    if (l >= 285.0) return 12;
    if (l >= 255.0) return 11;
    if (l >= 225.0) return 10;
    if (l >= 195.0) return 9;
    if (l >= 165.0) return 8;
    if (l >= 135.0) return 7;
    if (l >= 105.0) return 6;
    if (l >= 75.0)  return 5;
    if (l >= 45.0)  return 4;
    if (l >= 15.0)  return 3;
    return 2;
    // clang-format on
}

int SetData(double latitude, double longitude, double height, int year, int month, int day,
            int &solarMonth)
{
    // Far beyond any calendar a date is taken at the bound, so that day numbers and the sums
    // made of them stay inside int.
    year = std::clamp(year, -kYearBound, kYearBound);
    month = std::clamp(month, -kMonthBound, kMonthBound);
    day = std::clamp(day, -kDayBound, kDayBound);
    State.ObserverHeight = height;
    State.ObserverLongitude = 0.000046047 * latitude + 1.000083049 * longitude - 0.010041;
    State.ObserverLatitude = 1.00010696 * latitude - 0.000017467 * longitude - 0.0046024;
    State.Year = year;
    State.Month = month;
    State.Day = day;
    const DayCounts counts = DateToDayCount(year, month, day);
    State.DayCount = counts.DayCount;
    State.DayCount1900 = counts.DayCount1900;
    solarMonth = SolarMonthNumber(State.DayCount);
    // MJD 0 (1858-11-17) was a Wednesday.
    return (ModifiedJulianDay(State.DayCount) + 3) % 7;
}

} // namespace koyomi
