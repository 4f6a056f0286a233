// sun_days.h: the sun's longitude at the midnights (0:00 JST) of a year, kept per year so
// that the per-date exports (solar month, term of the day) evaluate no series once the
// year has been seen. Each value is the one the series gives for that very argument.
#pragma once

namespace koyomi {

// Given the year whose days are asked for and a day count c (days since 1975 January 0.0
// UT), returns SunLongitudeSeries(c × kYearsPerDay): plain time, unreduced.
double PlainSunLongitude(int year, double c);

// Same for SunLongitudeSeries(EphemerisYears(c)): dynamical time, unreduced.
double EphemerisSunLongitude(int year, double c);

} // namespace koyomi
