// series.h: angle helpers, the time argument, and the sun and moon series. The series leave
// their results in State (query_state.h); each call overwrites the previous values.
#pragma once

namespace koyomi {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kYearsPerDay = 0.0027378507871321013; // 1 / 365.25

double SinDeg(double x);
double CosDeg(double x);
double TanDeg(double x);
double AtanDeg(double x); // result in degrees
double AsinDeg(double x);
double AcosDeg(double x);

// Given an angle x and a turn (360 or 180 degrees), returns x with whole turns taken off in
// one step when |x| is beyond what the callers' loops of single turns cover at once (far
// outside the years the library is meant for); the result is exact, so a loop then ends on
// the value it would have reached turn by turn. A non-finite x gives NaN, on which every
// search ends as failed instead of looping for ever.
double TakeTurns(double x, double turn);

// Reduces x to 0..360 by whole turns. A loop, not fmod: exactly 360 must come back
// unchanged, and the order of the tests is part of the result (361 → 1, 360 → 360).
double NormalizeDegrees(double x);

// x with its fraction dropped toward zero.
double WholePart(double x);

// Given a day count c (days since 1975 January 0.0 UT), returns Julian years of dynamical
// time: c / 365.25 plus the 45 s (1975) growing by about 1 s a year that separate it from
// universal time.
double EphemerisYears(double c);

// Given T in Julian years from 1975 January 0.0, returns the sun's longitude in degrees as
// SunPosition leaves it, without the distance terms that callers of the longitude alone
// never use.
double SunLongitudeSeries(double t);

// Given T in Julian years from 1975 January 0.0, sets State.SunLongitude (degrees, only
// the mean part reduced, so it can lie about 2 degrees outside 0..360), SunLogDistance and
// SunDistance (AU).
void SunPosition(double t);

// Given T, sets State.MoonLongitude (mean part reduced only, up to about 9 degrees outside
// 0..360), MoonLatitude, MoonParallax and the auxiliary sums MoonArgumentA/B.
void MoonPosition(double t);

} // namespace koyomi
