#include "sun_days.h"

#include "date_state.h"
#include "series.h"
#include "year_cache.h"

#include <array>
#include <cmath>

namespace koyomi {

namespace {

// 0:00 JST of January 1 to 0:00 of January 2 of the next year: a day's own midnight and
// the one that ends it.
constexpr int kMidnights = 368;

struct SunMidnights
{
    double FirstDayCount;
    std::array<bool, kMidnights> PlainKnown;
    std::array<bool, kMidnights> EphemerisKnown;
    std::array<double, kMidnights> Plain;
    std::array<double, kMidnights> Ephemeris;
};

// A calendar shows one or two years at a time; a walk through the years moves on.
YearCache<SunMidnights, 4> MidnightCache;

double PlainAt(double c)
{
    return SunLongitudeSeries(c * kYearsPerDay);
}

double EphemerisAt(double c)
{
    return SunLongitudeSeries(EphemerisYears(c));
}

// The year's midnight table and the index of c in it, or nullptr when the cache is off or
// c is not one of the year's midnights (a day past the month's end far into another year).
SunMidnights *MidnightsOf(int year, double c, int &index)
{
    SunMidnights *days = MidnightCache.Acquire(year, [year](SunMidnights &fresh) {
        fresh = {};
        fresh.FirstDayCount = DateToDayCount(year, 1, 1).DayCount;
    });
    if (!days)
        return nullptr;
    // Day counts are whole days apart, so the difference is exact.
    const double offset = c - days->FirstDayCount;
    if (!(offset >= 0.0 && offset < kMidnights) || offset != std::trunc(offset))
        return nullptr;
    index = static_cast<int>(offset);
    return days;
}

using KnownFlags = std::array<bool, kMidnights> SunMidnights::*;
using Longitudes = std::array<double, kMidnights> SunMidnights::*;

double Lookup(int year, double c, double (*series)(double), KnownFlags known, Longitudes values)
{
    int i = 0;
    SunMidnights *days = MidnightsOf(year, c, i);
    if (!days)
        return series(c);
    if (!((days->*known)[i])) {
        (days->*values)[i] = series(c);
        (days->*known)[i] = true;
    }
    return (days->*values)[i];
}

} // namespace

double PlainSunLongitude(int year, double c)
{
    return Lookup(year, c, PlainAt, &SunMidnights::PlainKnown, &SunMidnights::Plain);
}

double EphemerisSunLongitude(int year, double c)
{
    return Lookup(year, c, EphemerisAt, &SunMidnights::EphemerisKnown, &SunMidnights::Ephemeris);
}

} // namespace koyomi
