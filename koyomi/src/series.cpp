#include "series.h"

#include "query_state.h"
#include "series_terms.h"

#include <cmath>
#include <limits>
#include <span>

namespace koyomi {

double SinDeg(double x)
{
    return std::sin(x * kRadiansPerDegree);
}

double CosDeg(double x)
{
    return std::cos(x * kRadiansPerDegree);
}

double TanDeg(double x)
{
    return std::tan(x * kRadiansPerDegree);
}

double AtanDeg(double x)
{
    return std::atan(x) * kDegreesPerRadian;
}

double AsinDeg(double x)
{
    return std::asin(x) * kDegreesPerRadian;
}

double AcosDeg(double x)
{
    return std::acos(x) * kDegreesPerRadian;
}

double TakeTurns(double x, double turn)
{
    // A hundred turns a loop may take one by one; beyond that fmod, which is exact.
    constexpr double kLoopLimit = 36000.0;
    if (!std::isfinite(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (std::fabs(x) <= kLoopLimit)
        return x;
    const double r = std::fmod(x, turn);
    // Turn by turn a multiple of the turn ends on +0, fmod of a negative one gives -0.
    return r == 0.0 ? 0.0 : r;
}

double NormalizeDegrees(double x)
{
    x = TakeTurns(x, 360.0);
    if (x > 360.0) {
        x -= 360.0;
        while (x >= 360.0)
            x -= 360.0;
    } else {
        while (x < 0.0)
            x += 360.0;
    }
    return x;
}

double WholePart(double x)
{
    // The same value as a cast to a 32-bit integer and back, without its overflow.
    return std::trunc(x);
}

double EphemerisYears(double c)
{
    const double t = c * kYearsPerDay;
    return t + (0.0317 * t + 1.43) * 0.000001;
}

namespace {

// Adds the terms to sum one by one, in table order.
double AddSineTerms(double sum, std::span<const PeriodicTerm> terms, double t)
{
    for (const PeriodicTerm &term : terms)
        sum += term.Coefficient * SinDeg(term.Phase + term.Rate * t);
    return sum;
}

double AddCosineTerms(double sum, std::span<const PeriodicTerm> terms, double t)
{
    for (const PeriodicTerm &term : terms)
        sum += term.Coefficient * CosDeg(term.Phase + term.Rate * t);
    return sum;
}

// The first term of the moon's longitude and latitude carries an extra argument (A or B).
double FirstTermWith(const PeriodicTerm &term, double t, double extra)
{
    return term.Coefficient * SinDeg(term.Phase + term.Rate * t + extra);
}

} // namespace

double SunLongitudeSeries(double t)
{
    const double longitude = NormalizeDegrees(279.0358 + 360.00769 * t)
        + (1.9159 - 0.00005 * t) * SinDeg(356.531 + 359.991 * t);
    return AddSineTerms(longitude, kSunLongitudeTerms, t);
}

void SunPosition(double t)
{
    const double longitude = SunLongitudeSeries(t);

    double q = 0.00003 + (0.0000002 * t - 0.007261) * CosDeg(356.53 + 359.991 * t);
    q = AddCosineTerms(q, kSunDistanceTerms, t);

    State.SunLongitude = longitude;
    State.SunLogDistance = q;
    State.SunDistance = std::pow(10.0, q);
}

void MoonPosition(double t)
{
    const std::span<const PeriodicTerm> longitudeTerms(kMoonLongitudeTerms);
    const std::span<const PeriodicTerm> latitudeTerms(kMoonLatitudeTerms);

    const double a = AddSineTerms(0.0, kMoonArgumentATerms, t);
    double longitude
        = NormalizeDegrees(124.8754 + 4812.67881 * t) + FirstTermWith(longitudeTerms.front(), t, a);
    longitude = AddSineTerms(longitude, longitudeTerms.subspan(1), t);

    const double b = AddSineTerms(0.0, kMoonArgumentBTerms, t);
    double latitude = FirstTermWith(latitudeTerms.front(), t, b);
    latitude = AddSineTerms(latitude, latitudeTerms.subspan(1), t);

    const double parallax = AddCosineTerms(0.9507, kMoonParallaxTerms, t);

    State.MoonArgumentA = a;
    State.MoonArgumentB = b;
    State.MoonLongitude = longitude;
    State.MoonLatitude = latitude;
    State.MoonParallax = parallax;
}

} // namespace koyomi
