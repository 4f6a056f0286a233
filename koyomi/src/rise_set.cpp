/*
 * Finds when the moon or sun reaches the horizon or the meridian by repeated correction: the
 * body's hour angle at a trial time is compared with the wanted one, and the difference, turned
 * into days, gives the next trial time. Both searches read the date and observer from State and
 * finish in HorizonPosition, which stores an event there only on convergence. MoonEvent and
 * SunEvent then copy the stored event to their outputs. Moon and sun share those event fields, so
 * each search overwrites the other's result. The moon's meridian search also depends on the rise
 * hour kept from earlier calls.
 */
#include "rise_set.h"

#include "query_state.h"
#include "searches.h"
#include "series.h"

#include <cmath>
#include <iterator>

namespace koyomi {

namespace {

constexpr int kMaxSteps = 10;
constexpr double kHoursToDays = 0.041666666666666664;
constexpr double kRefraction = 0.5855555; // degrees, at the horizon
constexpr double kDipPerRootMetre = 0.0353333; // degrees of horizon dip per √m of height
// The moon drifts eastward, so its hour angle grows by less than a full turn a day: an error of 90
// degrees moves the search by about 0.259 days, against 0.25 for the sun.
constexpr double kMoonDaysPerDegree = 0.0028752156411730877; // 1 / 347.8
constexpr double kSunDaysPerDegree = 0.002777777777777778; // 1 / 360

// Row type - 1 holds the first trial hour and the largest last correction accepted as converged;
// 0.001 days is about 86 seconds.
struct SunEventKind
{
    double StartHour;
    double Tolerance; // days
};

// clang-format off
constexpr SunEventKind kSunEvents[] = {
    { 3.5, 0.001},    // 1 sunrise
    {20.5, 0.001},    // 2 sunset
    {12.0, 0.000001}, // 3 meridian passage
    { 3.5, 0.001},    // 4 dawn
    {20.5, 0.001},    // 5 dusk
};
// clang-format on
static_assert(std::size(kSunEvents) == 5);

double Obliquity(double ephemerisYears)
{
    return 23.439291 - 0.000130042 * ephemerisYears;
}

// Folds an hour angle into -90..90, so that the search takes whichever transit, upper or
// lower, is nearer.
double FoldTransit(double x)
{
    x = TakeTurns(x, 180.0);
    while (x < 0.0)
        x += 180.0;
    // From here x ends in -180..0, and the last step lifts values below -90. An x of 100 becomes
    // -80: the transit at 180 is 80 degrees ahead.
    while (x > 0.0)
        x -= 180.0;
    if (x < -90.0)
        x += 180.0;
    return x;
}

// Finishes a search: after ten steps (even a tenth that met the tolerance) keeps the last
// successful event; otherwise stores azimuth (from hour angle p), altitude (from q, with
// refraction) and the event hour.
bool HorizonPosition(int n, double declination, double p, double q)
{
    if (n >= kMaxSteps)
        return false;
    const double phi = State.ObserverLatitude;
    const double denominator
        = SinDeg(declination) * CosDeg(phi) - CosDeg(declination) * SinDeg(phi) * CosDeg(q);
    double azimuth = AtanDeg(-CosDeg(declination) * SinDeg(p) / denominator);
    // The arctangent cannot tell opposite directions apart; a negative denominator means the
    // southern half. A numerator of 1 over -1 gives -45, then 135, the south-east.
    if (denominator < 0.0)
        azimuth += 180.0;
    if (azimuth < 0.0)
        azimuth += 360.0;
    const double h = AsinDeg(SinDeg(declination) * SinDeg(phi)
                             + CosDeg(declination) * CosDeg(phi) * CosDeg(q));
    State.EventAzimuth = azimuth;
    // Refraction lifts the geometric altitude h; at h = 0 the added term is about 0.49 degrees.
    State.EventAltitude = h + 0.0167 / TanDeg(h + 8.6 / (h + 4.4));
    State.SearchTime = State.SearchTime * 24.0;
    State.EventHour = State.SearchTime;
    return true;
}

// Moon search from startHour; type 1 rise, 2 set, 3 meridian passage.
bool MoonEventSearch(int type, double startHour)
{
    double t = startHour * kHoursToDays;
    double a = 0.0;
    int n = 0;
    double declination = 0.0;
    double hourAngle = 0.0;
    do {
        // The correction is applied at the start of the next step, so the final one is left out
        // and SearchTime matches the position last evaluated.
        t += a;
        State.SearchTime = t;
        const double ephemeris = EphemerisYears(State.DayCount + t);
        MoonPosition(ephemeris);
        const double lambda = NormalizeDegrees(State.MoonLongitude);
        State.MoonLongitude = lambda;
        const double beta = State.MoonLatitude;
        const double parallax = State.MoonParallax;
        const double epsilon = Obliquity(ephemeris);

        // Ecliptic to equatorial coordinates as a unit vector; x, y and z then give right
        // ascension and declination.
        const double x = CosDeg(beta) * CosDeg(lambda);
        const double y
            = CosDeg(epsilon) * CosDeg(beta) * SinDeg(lambda) - SinDeg(epsilon) * SinDeg(beta);
        const double z
            = CosDeg(epsilon) * SinDeg(beta) + SinDeg(epsilon) * CosDeg(beta) * SinDeg(lambda);
        double alpha = AtanDeg(y / x);
        // Restores the quadrant lost in y / x: x = -0.5 and y = 0.5 give -45, then 135.
        if (x < 0.0)
            alpha += 180.0;
        alpha = NormalizeDegrees(alpha);
        declination = AtanDeg(z / std::sqrt(x * x + y * y));

        const double theta = LocalSiderealTime(t);
        // The centre on the horizon: parallax, refraction, dip of the horizon.
        const double h0
            = parallax - kRefraction - kDipPerRootMetre * std::sqrt(State.ObserverHeight);
        const double phi = State.ObserverLatitude;
        const double c
            = (SinDeg(h0) - SinDeg(declination) * SinDeg(phi)) / CosDeg(declination) / CosDeg(phi);

        double current = theta - alpha;
        double d;
        // On the meridian the wanted hour angle is 0, so the correction is simply the folded angle
        // reversed.
        if (type == 3) {
            current = FoldTransit(current);
            d = -current;
            hourAngle = current;
        } else {
            // Rising happens east of the meridian, at a negative hour angle, and setting west of
            // it, at a positive one.
            hourAngle = type == 1 ? -AcosDeg(c) : AcosDeg(c);
            d = TakeTurns(hourAngle - current, 360.0);
            // Keeps the step within half a turn so that the search goes to the nearest event: a
            // difference of 340 becomes -20.
            while (d > 180.0)
                d -= 360.0;
            while (d < -180.0)
                d += 360.0;
        }
        a = d * kMoonDaysPerDegree;
        // The negated test below counts a NaN correction as not converged, so the loop runs to
        // step ten and HorizonPosition returns false.
        ++n;
    } while (!(std::fabs(a) <= 0.000001 || n == kMaxSteps));
    return HorizonPosition(n, declination, hourAngle, hourAngle);
}

// Needs type in 1..5, since it indexes kSunEvents; SunEvent checks this first.
void SunEventSearch(int type)
{
    const SunEventKind &kind = kSunEvents[type - 1];
    double t = kind.StartHour * kHoursToDays;
    double a = 0.0;
    int n = 0;
    double declination = 0.0;
    double h0HourAngle = 0.0;
    double current = 0.0;
    do {
        t += a;
        State.SearchTime = t;
        const double ephemeris = EphemerisYears(State.DayCount + t);
        SunPosition(ephemeris);
        const double lambda = NormalizeDegrees(State.SunLongitude);
        State.SunLongitude = lambda;
        const double r = State.SunDistance;
        const double epsilon = Obliquity(ephemeris);

        // atan gives -90..90; move the right ascension into the quadrant of λ.
        double alpha = AtanDeg(CosDeg(epsilon) * TanDeg(lambda));
        // For example, λ = 200 gives about 18.5, raised to 198.5, and λ = 300 gives about -57.8,
        // raised to 302.2.
        if (lambda > 180.0) {
            if (alpha < 0.0)
                alpha += 360.0;
            if (alpha < 180.0)
                alpha += 180.0;
        }
        if (alpha < 0.0)
            alpha += 180.0;
        declination = AsinDeg(SinDeg(epsilon) * SinDeg(lambda));

        const double theta = LocalSiderealTime(t);
        const double parallax = 0.00244282 / r;
        const double dip = kDipPerRootMetre * std::sqrt(State.ObserverHeight);
        // Upper limb (semi-diameter 0.2669944 / r) with refraction; dawn and dusk use the
        // centre at a fixed depression.
        const double h0
            = type <= 3 ? parallax - 0.2669944 / r - dip - kRefraction : parallax - dip - 7.361111;
        const double phi = State.ObserverLatitude;
        // The arccosine gives the evening angle, negated below for sunrise and dawn. For type 3 it
        // does not steer the search and reaches only the azimuth, which SunEvent does not return
        // for that type.
        h0HourAngle = AcosDeg((SinDeg(h0) - SinDeg(declination) * SinDeg(phi)) / CosDeg(declination)
                              / CosDeg(phi));
        if (type == 1 || type == 4)
            h0HourAngle = -h0HourAngle;

        current = theta - alpha;
        double d;
        if (type == 1 || type == 4) {
            if (current > 0.0)
                current = TakeTurns(current, 180.0);
            // Moves the angle to the morning side, where the target lies: 233 steps to 53, then
            // -127.
            while (current > 0.0)
                current -= 180.0;
            d = h0HourAngle - current;
        } else if (type == 2 || type == 5) {
            if (current < 0.0)
                current = TakeTurns(current, 180.0);
            // The mirror image for the evening: -233 steps to -53, then 127.
            while (current < 0.0)
                current += 180.0;
            d = h0HourAngle - current;
        } else {
            current = FoldTransit(current);
            d = -current;
        }
        a = d * kSunDaysPerDegree;
        ++n;
    } while (!(std::fabs(a) <= kind.Tolerance || n == kMaxSteps));
    // The altitude uses the angle actually reached, because on the meridian h0HourAngle is
    // unrelated to the sun's place.
    HorizonPosition(n, declination, h0HourAngle, current);
}

} // namespace

double LocalSiderealTime(double t)
{
    const double t19 = (State.DayCount1900 + t) * kYearsPerDay;
    // t counts twice on purpose: in t19 for the slow gain of nearly one degree a day, and directly
    // for the daily turn.
    return NormalizeDegrees((0.0000000387083 * t19 + 360.00768925) * t19 + 360.000273791 * t
                            + State.ObserverLongitude + 324.69098);
}

void MoonAge(double hour, double &age, double &phaseHour)
{
    const double moonAge = MoonAgeAtHour(hour, State.DayCount);
    age = moonAge;
    double t;
    // Only near a phase can it fall on this day. An age of 99.0 from a search that used all its
    // steps also takes the new moon branch.
    if (moonAge > 28.0 || moonAge < 0.5) {
        t = PhaseOffset(0.0); // new moon
    } else if (moonAge > 13.5 && moonAge < 16.5) {
        t = PhaseOffset(180.0); // full moon
    } else {
        phaseHour = 80.0;
        return;
    }
    const double h = t * 24.0;
    // An offset of 0.25 days gives 6.0; 1.2 days gives 28.8, past the day's end, hence 88.8.
    phaseHour = h > 24.0 || h < 0.0 ? 88.8 : h;
}

bool MoonEvent(int type, double &hour, double &angle)
{
    bool converged;
    switch (type) {
    case 1:
    case 2:
        converged = MoonEventSearch(type, 12.0);
        // Only a rise search sets the starting point for later meridian searches; a set search
        // leaves it alone.
        if (type == 1)
            State.MoonRiseHour = State.SearchTime;
        break;
    case 3:
        // Six hours after the last rise; each further call moves on another six.
        State.MoonRiseHour += 6.0;
        // After a rise at 5, successive calls start from 11, 17 and 23, then from 1 because 29 is
        // past the day's end.
        if (State.MoonRiseHour > 24.0)
            State.MoonRiseHour = 1.0;
        converged = MoonEventSearch(type, State.MoonRiseHour);
        break;
    default:
        return false;
    }
    hour = State.EventHour;
    angle = type == 3 ? State.EventAltitude : State.EventAzimuth;
    return converged;
}

void SunEvent(int type, double &hour, double &angle)
{
    if (type < 1 || type > 5)
        return;
    // Convergence is not reported here: when the search fails, the outputs receive the event last
    // stored, which may be the moon's.
    SunEventSearch(type);
    hour = State.EventHour;
    angle = type == 3 ? State.EventAltitude : State.EventAzimuth;
}

} // namespace koyomi
