// DegreeCosine.h: cos and sin of long double angles in degrees for the moon's series.
//
// The series takes some sixty cosines per instant, and the searches for the age and the
// phases depend on every last bit of their sum: these must be the values that cosl and sinl
// give for the same radian argument. Both are within about half a unit in the last place of
// the exact value, so the two agree but for one argument in some five hundred, by one unit,
// which moves the sum only when it falls next to a rounding boundary of the sum itself. The
// work is a table row and two short polynomials, about half the time of the library's
// functions, with no branch that depends on the angle.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

// The rounding steps below depend on the x87 extended format.
static_assert(std::numeric_limits<long double>::digits == 64);

namespace degree_cosine {

constexpr long double kRadiansPerDegree = 0.017453292519943295769L;

// f(x) and f'(x) at one point x = k / 64 rad, for f = cos or f = sin: the value as the sum of
// two doubles, the slope as −1, 0 or 1 plus two doubles, so that slope × e keeps its leading
// part exact. Doubles, not long doubles: an 80-bit load costs as much as five multiplications.
struct TablePoint
{
    double Value;
    double ValueLow;
    double SlopeUnit;
    double SlopeRest;
    double SlopeRestLow;
};

constexpr int kPointsPerRadian = 64;
constexpr int kLastPoint = 50; // 45° = 50.27 / 64 rad

// cos x or sin x to 113 bits by their Taylor series (x ≤ 0.8: the 17th term is below 2^−120).
constexpr __float128 Series(__float128 x, bool sine)
{
    __float128 term = sine ? x : 1;
    __float128 sum = term;
    for (int n = sine ? 2 : 1; n < 34; n += 2) {
        term = -term * x * x / (n * (n + 1));
        sum += term;
    }
    return sum;
}

constexpr TablePoint MakePoint(int k, bool sine)
{
    const __float128 x = static_cast<__float128>(k) / kPointsPerRadian;
    const __float128 value = Series(x, sine);
    const __float128 slope = sine ? Series(x, false) : -Series(x, true);
    const auto high = static_cast<double>(value);
    const double unit = slope >= 0.5 ? 1 : slope <= -0.5 ? -1 : 0;
    const auto rest = static_cast<double>(slope - unit);
    return { high, static_cast<double>(value - high), unit, rest,
             static_cast<double>(slope - unit - rest) };
}

using PointTable = std::array<TablePoint, 2 * kLastPoint + 1>;

constexpr PointTable MakeTable(bool sine)
{
    PointTable table {};
    for (int k = -kLastPoint; k <= kLastPoint; ++k)
        table[k + kLastPoint] = MakePoint(k, sine);
    return table;
}

// [0]: cos, [1]: sin.
inline constexpr std::array<PointTable, 2> kTables { MakeTable(false), MakeTable(true) };

// cos, −sin, −cos, sin of r for the quadrants 0 … 3.
inline constexpr double kQuadrantSign[] = { 1, -1, -1, 1 };

// Adding and taking off 1.5 × 2^63 rounds a long double below 2^62 to an integer, halves to
// even, without switching the x87 rounding mode as trunc and casts must.
constexpr long double kRoundingShift = 0x1.8p63L;

} // namespace degree_cosine

// cos(degrees + quarterTurns × 90°). Whole quarter turns are taken off in degrees, where the
// subtraction is exact, leaving d in [−45°, 45°] (±45° goes to the side away from zero, as
// rounding degrees / 90 halves away from zero would), so r = d × π/180 is the argument cosl
// or sinl saw before. r is then split, also exactly, into the nearest point k / 64 and e,
// |e| ≤ 1/128: f(k/64 + e) = f(k/64) cos e + f'(k/64) sin e.
inline long double DegreeCosine(long double degrees, int quarterTurns)
{
    using namespace degree_cosine;
    constexpr double kLargestQuarters = 0x1p52; // quarters × 90 and d stay exact below this
    const long double wholeQuarters = degrees * (1.0 / 90) + kRoundingShift - kRoundingShift;
    // Tested as a double: an x87 comparison costs several times as much.
    const auto quartersAsDouble = static_cast<double>(wholeQuarters);
    if (!(std::fabs(quartersAsDouble) < kLargestQuarters)) [[unlikely]] // or NaN, infinite
        return std::cos((std::fmod(degrees, 360.0L) + 90.0L * quarterTurns) * kRadiansPerDegree);
    auto quarters = static_cast<std::int64_t>(quartersAsDouble);
    long double d = degrees - wholeQuarters * 90;
    // d × (64 π/180) is 64 r exactly: the point is found beside r rather than after it.
    long double r = 0;
    long double point = 0;
    const auto findPoint = [&] {
        r = d * kRadiansPerDegree;
        point = d * (kRadiansPerDegree * kPointsPerRadian) + kRoundingShift - kRoundingShift;
        return static_cast<int>(static_cast<double>(point));
    };
    int k = findPoint();
    // Only the last points reach ±45°, where the estimate of degrees / 90 (halves rounded to
    // even, and perhaps off next to them) may have left d on the wrong side. Tested on k: an x87
    // comparison costs several times as much.
    if (k == kLastPoint || k == -kLastPoint) [[unlikely]] {
        if (d > 45 || (d == 45 && degrees >= 0)) {
            d -= 90;
            ++quarters;
        } else if (d < -45 || (d == -45 && degrees < 0)) {
            d += 90;
            --quarters;
        }
        k = findPoint();
    }
    const auto quadrant = static_cast<unsigned>(quarters + quarterTurns) & 3;
    const long double e = r - point * (1.0L / kPointsPerRadian);
    const TablePoint &p = kTables[quadrant & 1][k + kLastPoint];

    // Coefficients as doubles (off by 2^−54 at most) on terms below 2^−16 of the result; the
    // polynomials in two halves, which shortens the chain of dependent steps.
    const long double z = e * e;
    const long double z2 = z * z;
    const long double cosMinusOne
        = z * (-0.5 + z * (1.0 / 24)) + z2 * z * (-1.0 / 720 + z * (1.0 / 40320));
    const long double sinMinusE = e * z * (-1.0 / 6 + z * (1.0 / 120) + z2 * (-1.0 / 5040));
    // Value + SlopeUnit × e without its rounding error (|Value| ≥ |e| wherever SlopeUnit ≠ 0),
    // then everything small, then one rounding.
    const long double lead = p.Value + p.SlopeUnit * e;
    const long double leadError = (p.Value - lead) + p.SlopeUnit * e;
    const long double tail = leadError + p.ValueLow
        + (static_cast<long double>(p.Value) + p.ValueLow) * cosMinusOne
        + (p.SlopeRest * e + p.SlopeRestLow * e) + (p.SlopeUnit + p.SlopeRest) * sinMinusE;
    return kQuadrantSign[quadrant] * (lead + tail);
}
