#include "Moonage.h"

#include "DegreeCosine.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>

namespace {

// One periodic term of the moon's longitude: Amplitude × cos(Rate × T + Phase).
struct MoonTerm
{
    long double Amplitude; // degrees
    long double Rate; // degrees per Julian century
    long double Phase; // degrees
};

// clang-format off
constexpr MoonTerm kMoonTerms[] = {
    {6.2888L, 477198.868L, 44.963L},  //  1
    {1.274L,  413335.35L,  10.74L},   //  2
    {0.6583L, 890534.22L,  145.7L},   //  3
    {0.2136L, 954397.74L,  179.93L},  //  4
    {0.1851L, 35999.05L,   87.53L},   //  5
    {0.1144L, 966404.0L,   276.5L},   //  6
    {0.0588L, 63863.5L,    124.2L},   //  7
    {0.0571L, 377336.3L,   13.2L},    //  8
    {0.0533L, 1367733.1L,  280.7L},   //  9
    {0.0458L, 854535.2L,   148.2L},   // 10
    {0.0409L, 441199.8L,   47.4L},    // 11
    {0.0347L, 445267.1L,   27.9L},    // 12
    {0.0304L, 513197.9L,   222.5L},   // 13
    {0.0154L, 75870.0L,    41.0L},    // 14
    {0.0125L, 1443603.0L,  52.0L},    // 15
    {0.011L,  489205.0L,   142.0L},   // 16
    {0.0107L, 1303870.0L,  246.0L},   // 17
    {0.01L,   1431597.0L,  315.0L},   // 18
    {0.0085L, 826671.0L,   111.0L},   // 19
    {0.0079L, 449334.0L,   188.0L},   // 20
    {0.0068L, 926533.0L,   323.0L},   // 21
    {0.0052L, 31932.0L,    107.0L},   // 22
    {0.005L,  481266.0L,   205.0L},   // 23
    {0.004L,  1331734.0L,  283.0L},   // 24
    {0.004L,  1844932.0L,  56.0L},    // 25
    {0.004L,  133.0L,      29.0L},    // 26
    {0.0038L, 1781068.0L,  21.0L},    // 27
    {0.0037L, 541062.0L,   259.0L},   // 28
    {0.0028L, 1934.0L,     145.0L},   // 29
    {0.0027L, 918399.0L,   182.0L},   // 30
    {0.0026L, 1379739.0L,  17.0L},    // 31
    {0.0024L, 99863.0L,    122.0L},   // 32
    {0.0023L, 922466.0L,   163.0L},   // 33
    {0.0022L, 818536.0L,   151.0L},   // 34
    {0.0021L, 990397.0L,   357.0L},   // 35
    {0.0021L, 71998.0L,    85.0L},    // 36
    {0.0021L, 341337.0L,   16.0L},    // 37
    {0.0018L, 401329.0L,   274.0L},   // 38
    {0.0016L, 1856938.0L,  152.0L},   // 39
    {0.0012L, 1267871.0L,  249.0L},   // 40
    {0.0011L, 1920802.0L,  186.0L},   // 41
    {0.0009L, 858602.0L,   129.0L},   // 42
    {0.0008L, 1403732.0L,  98.0L},    // 43
    {0.0007L, 790672.0L,   114.0L},   // 44
    {0.0007L, 405201.0L,   50.0L},    // 45
    {0.0007L, 485333.0L,   186.0L},   // 46
    {0.0007L, 27864.0L,    127.0L},   // 47
    {0.0006L, 111869.0L,   38.0L},    // 48
    {0.0006L, 2258267.0L,  156.0L},   // 49
    {0.0005L, 1908795.0L,  90.0L},    // 50
    {0.0005L, 1745069.0L,  24.0L},    // 51
    {0.0005L, 509131.0L,   242.0L},   // 52
    {0.0004L, 39871.0L,    223.0L},   // 53
    {0.0004L, 12006.0L,    187.0L},   // 54
    {0.0003L, 958465.0L,   340.0L},   // 55
    {0.0003L, 381404.0L,   354.0L},   // 56
    {0.0003L, 349472.0L,   337.0L},   // 57
    {0.0003L, 1808933.0L,  58.0L},    // 58
    {0.0003L, 549197.0L,   220.0L},   // 59
    {0.0003L, 4067.0L,     70.0L},    // 60
    {0.0003L, 2322131.0L,  191.0L},   // 61
};
// clang-format on
static_assert(std::size(kMoonTerms) == 61);

// A long double as the sum of two doubles: adding them in long double gives it back exactly.
// The loop over the terms loads the pair, two cheap loads, where one 80-bit load costs as much
// as five multiplications.
struct DoublePair
{
    double High;
    double Low;
};

constexpr DoublePair Split(long double x)
{
    const auto high = static_cast<double>(x);
    return { high, static_cast<double>(x - high) };
}

long double Join(DoublePair pair)
{
    return static_cast<long double>(pair.High) + pair.Low;
}

struct SplitMoonTerm
{
    DoublePair Amplitude;
    DoublePair Rate;
    DoublePair Phase;
};

constexpr auto kSplitMoonTerms = [] {
    std::array<SplitMoonTerm, std::size(kMoonTerms)> split {};
    for (std::size_t i = 0; i < split.size(); ++i) {
        const MoonTerm &term = kMoonTerms[i];
        split[i] = { Split(term.Amplitude), Split(term.Rate), Split(term.Phase) };
    }
    return split;
}();

constexpr long double kJ2000 = 51544.5L; // MJD of 2000-01-01 12:00
constexpr long double kDynamicalOffset = 0.00074074L; // 64 s, dynamical minus universal time
constexpr long double kJstOffset = 0.375L; // 9 h
constexpr long double kDegreesPerDay = 12.1818L; // mean speed of the moon against the sun
constexpr long double kPhaseTolerance = 0.05L; // degrees, about six minutes of time
constexpr int kPassSteps = 9;

// Julian centuries within which every angle of the series splits exactly into whole degrees
// and a rest (about 10^11 years around 2000: any date at all).
constexpr long double kLargestCenturies = 0x1p30L;
static_assert([] {
    for (const MoonTerm &term : kMoonTerms) {
        if (!(term.Rate * kLargestCenturies + term.Phase < kLargestSplitDegrees))
            return false;
    }
    return true;
}());

long double CosDeg(long double degrees)
{
    return DegreeCosine(degrees, 0);
}

// sin x = cos(x − 90°): one quarter turn back.
long double SinDeg(long double degrees)
{
    return DegreeCosine(degrees, -1);
}

// Brings an unreduced difference of longitudes into [−180, 180].
long double Wrap180(long double degrees)
{
    if (degrees < -180)
        return degrees + 360;
    if (degrees > 180)
        return degrees - 360;
    return degrees;
}

} // namespace

double DateToMjd(int year, int month, int day)
{
    double y = year;
    double m = month;
    if (month <= 2) {
        y -= 1;
        m += 12;
    }
    const double sum = std::floor(365.25 * y) + std::floor(y / 400) - std::floor(y / 100)
        + std::floor(30.59 * (m - 2)) + day;
    return sum - 678912;
}

long double LocalMomentToMjd(TDateTime moment)
{
    const QDate date = DateTimeToDate(moment);
    const QTime time = DateTimeToTime(moment);
    return static_cast<long double>(DateToMjd(date.year(), date.month(), date.day()))
        + (time.hour() / 24.0L + time.minute() / 1440.0L - kJstOffset);
}

long double MoonLongitude(long double mjd)
{
    const long double t = (mjd - kJ2000 + kDynamicalOffset) / 36525;
    long double lambda = 218.3166L + 481267.8811L * t - 0.0015L * t * t;
    if (!(std::fabs(t) < kLargestCenturies)) [[unlikely]] { // or NaN: every angle on its own
        for (const SplitMoonTerm &term : kSplitMoonTerms)
            lambda += Join(term.Amplitude) * CosDeg(Join(term.Rate) * t + Join(term.Phase));
        return ReduceTo360(lambda);
    }
    // Each step over all the terms: the angles split in long double, the rests' polynomials in
    // doubles (two terms at a time), then table and sum in the terms' order.
    constexpr std::size_t kTerms = kSplitMoonTerms.size();
    std::array<double, kTerms> whole;
    std::array<double, kTerms> rest;
    std::array<double, kTerms> restLow;
    for (std::size_t i = 0; i < kTerms; ++i) {
        const SplitMoonTerm &term = kSplitMoonTerms[i];
        const SplitDegrees split = SplitWholeDegrees(Join(term.Rate) * t + Join(term.Phase));
        whole[i] = split.Whole;
        rest[i] = split.Rest;
        restLow[i] = split.RestLow;
    }
    std::array<double, kTerms> head;
    std::array<double, kTerms> tailAndSin;
    std::array<double, kTerms> cosMinusOne;
    for (std::size_t i = 0; i < kTerms; ++i) {
        const RestRadians x = ExpandRest(rest[i], restLow[i]);
        head[i] = x.Head;
        tailAndSin[i] = x.TailAndSinMinusX;
        cosMinusOne[i] = x.CosMinusOne;
    }
    for (std::size_t i = 0; i < kTerms; ++i) {
        lambda += Join(kSplitMoonTerms[i].Amplitude)
            * CosineOf(whole[i], { head[i], tailAndSin[i], cosMinusOne[i] });
    }
    return ReduceTo360(lambda);
}

long double SunLongitude(long double mjd)
{
    const long double y = (mjd - kJ2000 + kDynamicalOffset) / 365.25L;
    const long double lambda = 280.4603L + 360.00769L * y
        + (1.9146L - 0.00005L * y) * SinDeg(357.538L + 359.991L * y)
        + 0.02L * SinDeg(355.05L + 719.981L * y) + 0.0048L * SinDeg(234.95L + 19.341L * y);
    return ReduceTo360(lambda);
}

namespace {

// The moon's longitude minus the sun's. The searches of one day start from the same instants
// (its midnight for both phases, its evening for the age and for the phase), so the latest
// values are kept for each thread: a repeat costs a few comparisons instead of the series.
long double Elongation(long double mjd)
{
    // The instants as pairs of doubles, compared as doubles: equal pairs are equal instants,
    // and a scan of 80-bit values would cost a sizeable part of the series itself.
    struct Known
    {
        double MjdHigh = std::numeric_limits<double>::quiet_NaN();
        double MjdLow = 0;
        long double Value = 0;
    };
    constexpr std::size_t kKept = 32; // more than the steps of a day's three searches
    thread_local std::array<Known, kKept> known;
    thread_local std::size_t next = 0;
    const DoublePair instant = Split(mjd);
    for (const Known &k : known) {
        if (k.MjdHigh == instant.High && k.MjdLow == instant.Low)
            return k.Value;
    }
    const long double value = MoonLongitude(mjd) - SunLongitude(mjd);
    known[next] = { instant.High, instant.Low, value };
    next = (next + 1) % kKept;
    return value;
}

} // namespace

double MoonAgeAt(long double mjd)
{
    long double a = mjd;
    for (;;) {
        // Newton-like steps back to the new moon at the moon's mean speed.
        long double b = 0;
        for (int step = 0; step < kPassSteps; ++step) {
            b = Elongation(a);
            if (std::fabs(b) <= kPhaseTolerance)
                break;
            b = Wrap180(b);
            a -= b / kDegreesPerDay;
        }
        const auto age = static_cast<double>(mjd - a);
        if (age >= 0 && age < 30)
            return age;
        // The pass found the new moon after mjd, or one too far back: one lunation over.
        b += age < 0 ? 360 : -360;
        a -= b / kDegreesPerDay;
    }
}

long double NextElongationTime(long double start, double angle)
{
    long double t = start;
    for (;;) {
        long double c = 0;
        for (int step = 0; step < kPassSteps; ++step) {
            c = angle - Elongation(t);
            if (std::fabs(c) <= kPhaseTolerance)
                break;
            c = Wrap180(c);
            t += c / kDegreesPerDay;
        }
        const auto d = static_cast<double>(t - start);
        if (d >= 0 && d < 30)
            return t;
        c += d < 0 ? 360 : -360;
        t += c / kDegreesPerDay;
    }
}

void NextPhaseTime(TDateTime &moment, double angle)
{
    const long double t0 = LocalMomentToMjd(moment);
    auto d = static_cast<double>(NextElongationTime(t0, angle) - t0);
    if (d < 1.0 / 24)
        d = static_cast<double>(NextElongationTime(t0 + 1, angle) - t0);
    moment = moment + d;
    moment = moment + 1.0 / 48;
}

void ComputeMoonPhase(MoonPhaseInfo &info)
{
    const long double t = LocalMomentToMjd(info.Moment);
    info.Age = MoonAgeAt(t);
    long double e = Elongation(t);
    if (e < 0)
        e += 360;
    info.Phase = static_cast<double>(e / 360);
    info.Illuminated = (1 - std::cos(6.283185307179586 * info.Phase)) / 2;
}

TDateTime NextPhaseAfterDay(int year, int month, int day, double angle)
{
    const TDateTime midnight = DateToDateTime(QDate(year, month, day));
    TDateTime r = midnight;
    NextPhaseTime(r, angle);
    if (WholeDays(r) == WholeDays(midnight)) {
        // The phase, with its half hour, falls on the day itself.
        r = r + 1;
        NextPhaseTime(r, angle);
    }
    return r;
}
