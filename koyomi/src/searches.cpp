#include "searches.h"

#include "query_state.h"
#include "series.h"

#include <cmath>

namespace koyomi {

namespace {

constexpr int kMaxSteps = 10;
constexpr double kHoursToDays = 0.041666666666666664;

// Evaluates both series at dynamical time for day count c and stores both longitudes
// reduced to 0..360.
void ReducedPositions(double c)
{
    const double t = EphemerisYears(c);
    MoonPosition(t);
    SunPosition(t);
    State.MoonLongitude = NormalizeDegrees(State.MoonLongitude);
    State.SunLongitude = NormalizeDegrees(State.SunLongitude);
}

// Elongations of ±270 and more are the same phase a turn away.
double WithinHalfTurnAndAQuarter(double e)
{
    if (e > 270.0)
        e -= 360.0;
    if (e < -270.0)
        e += 360.0;
    return e;
}

} // namespace

double NewMoonOffset(double x)
{
    double t = 0.5;
    double a = 0.0;
    int n = 0;
    do {
        t -= a;
        const double ephemeris = EphemerisYears(t + x);
        MoonPosition(ephemeris);
        SunPosition(ephemeris);
        // Unreduced on purpose: the ±270 fold below absorbs a wrap of either longitude.
        const double e = WithinHalfTurnAndAQuarter(State.MoonLongitude - State.SunLongitude);
        a = e * kDaysPerElongationDegree;
        ++n;
    } while (!(std::fabs(a) <= 0.0001 || n == kMaxSteps));
    State.SearchTime = t;
    return t;
}

double MoonAgeAtHour(double hour, double c)
{
    double t = hour * kHoursToDays;
    double age = 0.0;
    double a = 0.0;
    int n = 0;
    do {
        t -= a;
        ReducedPositions(t + c);
        double e = State.MoonLongitude - State.SunLongitude;
        if (n == 0) {
            // The first step always reaches back to the previous new moon.
            if (e < 0.0)
                e += 360.0;
        } else if (e > 180.0) {
            e -= 360.0;
        }
        if (e < -180.0)
            e += 360.0;
        a = e * kDaysPerElongationDegree;
        age += a;
        ++n;
    } while (!(std::fabs(a) <= 0.001 || n == kMaxSteps));
    State.SearchTime = t;

    // A tenth step counts as a failure even when it met the tolerance.
    const double result = n == kMaxSteps ? 99.0 : WholePart(age * 10.0 + 0.5) * 0.1;
    State.MoonAge = result;
    return result;
}

double PhaseOffset(double target)
{
    double t = 0.5;
    double a = 0.0;
    int n = 0;
    do {
        t -= a;
        ReducedPositions(State.DayCount + t);
        double e = State.MoonLongitude - State.SunLongitude;
        if (e < -90.0)
            e += target;
        else
            e -= target;
        e = WithinHalfTurnAndAQuarter(e);
        a = e * kDaysPerElongationDegree;
        ++n;
    } while (!(std::fabs(a) <= 0.0001 || n == kMaxSteps));
    State.SearchTime = t;
    return t;
}

} // namespace koyomi
