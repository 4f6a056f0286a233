// DegreeCosine.h: cosines of long double angles in degrees for the moon's and sun's series,
// and the reduction of their sums to one turn.
//
// The searches for the moon's age and phases depend on every last bit of the series' sums, so
// each cosine must be as close to the exact value as the library's cosl is (within about half a
// unit in the last place), yet the moon's series takes sixty of them per instant. The angle is
// split exactly into whole degrees and a rest of at most half a degree. The whole degrees index
// a table of cos and sin to twice double precision; the rest, in radians, goes through short
// polynomials in doubles, which a loop over many angles computes two at a time; only the last
// sum is in long double. Three steps, so that the series can run each over all its terms.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

// The exact splits below depend on the x87 extended format.
static_assert(std::numeric_limits<long double>::digits == 64);

namespace degree_cosine {

constexpr long double kRadiansPerDegree = 0.017453292519943295769L;

// π/180 to the 113 bits of __float128, and as 26 bits plus the rest (a double): a rest in degrees
// with 25 bits times the first part is an exact double.
constexpr __float128 kRadiansPerDegreeExact = static_cast<__float128>(0x1.1df46a2529d39p-6)
    + static_cast<__float128>(0x1.5c1d8becdd291p-62)
    + static_cast<__float128>(-0x1.1d937fa428858p-116);
constexpr double kRadiansPerDegreeHead = 0x1.1df46ap-6;
constexpr double kRadiansPerDegreeTail = 0x1.294e9c8ae0ec6p-33;
constexpr double kRadiansPerDegreeDouble = 0x1.1df46a2529d39p-6;

// cos and sin of one whole number of degrees. cos is Cos + CosLow; sin is SinHead +
// SinRest + SinLow, SinHead with 26 bits, so that SinHead times the head of a rest is exact.
struct TablePoint
{
    double Cos;
    double CosLow;
    double SinHead;
    double SinRest;
    double SinLow;
};

// cos x or sin x to 113 bits by their Taylor series (x ≤ π/4: the 17th term is below 2^−120).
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

constexpr TablePoint MakePoint(int degrees)
{
    // Within a quarter turn, by the nearer of 0° and 90°; then turned by whole quarters.
    const int quarters = degrees / 90;
    const int within = degrees % 90;
    const bool fromNinety = within > 45;
    const __float128 x = (fromNinety ? 90 - within : within) * kRadiansPerDegreeExact;
    const __float128 cosX = Series(x, false);
    const __float128 sinX = Series(x, true);
    __float128 c = fromNinety ? sinX : cosX;
    __float128 s = fromNinety ? cosX : sinX;
    for (int i = 0; i < quarters; ++i) {
        const __float128 turned = -s; // cos(a + 90°) = −sin a, sin(a + 90°) = cos a
        s = c;
        c = turned;
    }
    const auto cosHigh = static_cast<double>(c);
    const auto sinHigh = static_cast<double>(s);
    const double scaled = sinHigh * 0x1.0000002p27; // Veltkamp's split: 26 bits and the rest
    const double sinHead = scaled - (scaled - sinHigh);
    return { cosHigh, static_cast<double>(c - cosHigh), sinHead, sinHigh - sinHead,
             static_cast<double>(s - sinHigh) };
}

inline constexpr auto kPoints = [] {
    std::array<TablePoint, 360> points {};
    for (int degrees = 0; degrees < 360; ++degrees)
        points[degrees] = MakePoint(degrees);
    return points;
}();

// Adding and taking off 1.5 × 2^63 rounds a long double below 2^62 to an integer, halves to
// even, without switching the x87 rounding mode as trunc and casts must. The same with 1.5 ×
// 2^26 and 1.5 × 2^21 on a double below 1/2 rounds it to a multiple of 2^−26 or 2^−31.
constexpr long double kRoundingShift = 0x1.8p63L;
constexpr double kRestHeadShift = 0x1.8p26;
constexpr double kRadiansHeadShift = 0x1.8p21;

} // namespace degree_cosine

// Below this, whole degrees are exact in a double and their table index exact in an integer.
constexpr long double kLargestSplitDegrees = 0x1p52L;

// An angle in degrees as Whole + Rest + RestLow, all exact: Whole an integer, |Rest| ≤ 1/2.
struct SplitDegrees
{
    double Whole;
    double Rest;
    double RestLow;
};

// For |degrees| < kLargestSplitDegrees.
inline SplitDegrees SplitWholeDegrees(long double degrees)
{
    using namespace degree_cosine;
    const long double whole = degrees + kRoundingShift - kRoundingShift;
    const long double rest = degrees - whole;
    const auto restHigh = static_cast<double>(rest);
    return { static_cast<double>(whole), restHigh, static_cast<double>(rest - restHigh) };
}

// The rest in radians, x = Head + Tail: Head a multiple of 2^−31 below 2^−6 (25 bits, so that
// Head × SinHead is exact), Tail below 2^−30 and good to about 2^−84. With sin x − x and
// cos x − 1.
struct RestRadians
{
    double Head;
    double TailAndSinMinusX; // Tail + (sin x − x)
    double CosMinusOne;
};

inline RestRadians ExpandRest(double rest, double restLow)
{
    using namespace degree_cosine;
    // rest = restHead + restTail, restHead with 25 bits: restHead × the 26-bit head of π/180
    // is exact.
    const double restHead = rest + kRestHeadShift - kRestHeadShift;
    const double restTail = (rest - restHead) + restLow;
    const double product = restHead * kRadiansPerDegreeHead;
    const double head = product + kRadiansHeadShift - kRadiansHeadShift;
    const double tail = (product - head)
        + (restHead * kRadiansPerDegreeTail + restTail * kRadiansPerDegreeDouble);
    // |x| ≤ 0.0088: the next terms are below 2^−70 and 2^−79.
    const double x = head + tail;
    const double z = x * x;
    const double sinMinusX = x * z * (-1.0 / 6 + z * (1.0 / 120 - z * (1.0 / 5040)));
    const double cosMinusOne = z * (-0.5 + z * (1.0 / 24 - z * (1.0 / 720)));
    return { head, tail + sinMinusX, cosMinusOne };
}

// cos(whole° + x) = cos w + cos w (cos x − 1) − sin w sin x, whole an integer below 2^52.
// cos w − SinHead × Head is exact in long double for every whole degree (sin w is 0 or at
// least sin 1°, so the product's last bit lies within 64 bits of the sum's first), leaving one
// rounding.
inline long double CosineOf(double whole, const RestRadians &x)
{
    using namespace degree_cosine;
    const auto turns = static_cast<std::int64_t>(whole);
    auto degrees = static_cast<int>(turns % 360);
    degrees += (degrees >> 31) & 360; // [−359, 359] to [0, 359] without a branch
    const TablePoint &p = kPoints[static_cast<unsigned>(degrees)];
    const double sinHigh = p.SinHead + p.SinRest;
    const double small = p.CosLow + p.Cos * x.CosMinusOne - p.SinRest * x.Head
        - (sinHigh * x.TailAndSinMinusX + p.SinLow * x.Head);
    return static_cast<long double>(p.Cos) - p.SinHead * x.Head + small;
}

// cos(degrees + quarterTurns × 90°), for any long double.
inline long double DegreeCosine(long double degrees, int quarterTurns)
{
    if (!(std::fabs(degrees) < kLargestSplitDegrees)) [[unlikely]] // or NaN, infinite
        return std::cos((std::fmod(degrees, 360.0L) + 90.0L * quarterTurns)
                        * degree_cosine::kRadiansPerDegree);
    const SplitDegrees split = SplitWholeDegrees(degrees);
    return CosineOf(split.Whole + 90.0 * quarterTurns, ExpandRest(split.Rest, split.RestLow));
}

// fmod(degrees, 360), plus a turn if negative: [0, 360] (a tiny negative angle rounds to 360).
// The remainder is exact, so a rounded quotient and one exact subtraction give the library's.
inline long double ReduceTo360(long double degrees)
{
    if (!(std::fabs(degrees) < 0x1p62L)) [[unlikely]] { // or NaN, infinite
        const long double remainder = std::fmod(degrees, 360.0L);
        return remainder < 0 ? remainder + 360 : remainder;
    }
    using namespace degree_cosine;
    const long double turns = degrees * (1.0L / 360) + kRoundingShift - kRoundingShift;
    // Exact: both are multiples of the last place of degrees (or of 8), the difference below
    // 181 and degrees at least 128 wherever turns is not 0.
    const long double rest = degrees - turns * 360;
    if (rest < 0) // fmod's remainder is rest + 360 (exact), or rest and the turn is added
        return rest + 360;
    if (rest == 0)
        return std::copysign(0.0L, degrees); // fmod keeps the sign
    return rest; // fmod's remainder, or rest − 360 with the turn added back exactly
}
