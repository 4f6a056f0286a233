#include "DegreeCosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr long double kRadiansPerDegree = 0.017453292519943295769L;
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// The library's cosl or sinl of the radian argument, whole turns taken off by fmod and quarter
// turns by rounding halves away from zero.
long double LibraryCosine(long double degrees, int quarterTurns)
{
    const long double turn = std::fmod(degrees, 360.0L);
    const long double quadrant = std::round(turn / 90);
    const long double r = (turn - quadrant * 90) * kRadiansPerDegree;
    switch (((static_cast<int>(quadrant) + quarterTurns) % 4 + 4) % 4) {
    case 0:
        return std::cos(r);
    case 1:
        return -std::sin(r);
    case 2:
        return -std::cos(r);
    default:
        return std::sin(r);
    }
}

// |a − b| in units of 2^−64, the last place of a long double in [1/2, 1): the series adds the
// cosines times their amplitudes, so an absolute error is what moves its sum.
double UnitsApart(long double a, long double b)
{
    return static_cast<double>(std::fabs(a - b) * 0x1p64L);
}

struct ArgumentFamily
{
    const char *name;
    long double (*next)(std::mt19937_64 &random);
};

long double Uniform(std::mt19937_64 &random, long double low, long double high)
{
    return low + (high - low) * static_cast<long double>(random() >> 11) * 0x1p-53L;
}

// Within a few ulps of a multiple of half a degree, the multiples themselves included: where
// the whole degrees change and the rest reaches its largest.
long double NearHalfDegree(std::mt19937_64 &random)
{
    long double x
        = static_cast<long double>(static_cast<std::int64_t>(random() % 4000001) - 2000000) / 2;
    const int steps = static_cast<int>(random() % 9) - 4;
    for (int i = 0; i < std::abs(steps); ++i)
        x = std::nextafter(x, steps > 0 ? kInfinity : -kInfinity);
    return x;
}

const ArgumentFamily kFamilies[] = {
    // Rate × T + Phase of the series' fastest terms over the years 1 … 9999.
    { "SeriesArguments", [](std::mt19937_64 &r) { return Uniform(r, -2e8L, 2e8L); } },
    // Every whole degree of the table, both signs.
    { "WithinATurn", [](std::mt19937_64 &r) { return Uniform(r, -400, 400); } },
    { "NearZero", [](std::mt19937_64 &r) { return Uniform(r, -1e-3L, 1e-3L); } },
    { "NearHalfDegrees", NearHalfDegree },
    // Below the largest angle split into whole degrees, where the rest has few bits.
    { "NearTheLimit", [](std::mt19937_64 &r) { return Uniform(r, -0x1p52L, 0x1p52L); } },
};

void PrintTo(const ArgumentFamily &family, std::ostream *os)
{
    *os << family.name;
}

class DegreeCosineTest : public testing::TestWithParam<ArgumentFamily>
{
};

// The moon's searches depend on every bit of the series: each cosine must be as close as the
// library's, so the two agree but in the last bit, and mostly not even there.
TEST_P(DegreeCosineTest, AgreesWithTheLibrary)
{
    std::mt19937_64 random(20261218);
    constexpr int kCount = 200000;
    int differing = 0;
    for (int i = 0; i < kCount; ++i) {
        const long double degrees = GetParam().next(random);
        for (const int quarterTurns : { 0, -1 }) {
            const long double expected = LibraryCosine(degrees, quarterTurns);
            const double units = UnitsApart(DegreeCosine(degrees, quarterTurns), expected);
            ASSERT_LE(units, 2) << static_cast<double>(degrees) << " " << quarterTurns;
            differing += units > 0;
        }
    }
    EXPECT_LT(differing, 2 * kCount / 4); // measured: about one in seven
}

INSTANTIATE_TEST_SUITE_P(Families, DegreeCosineTest, testing::ValuesIn(kFamilies),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(DegreeCosine, QuarterTurnsAndSigns)
{
    EXPECT_EQ(DegreeCosine(0, 0), 1);
    EXPECT_EQ(DegreeCosine(180, 0), -1);
    EXPECT_EQ(DegreeCosine(-360, 0), 1);
    EXPECT_EQ(DegreeCosine(90, -1), 1); // sin 90°
    EXPECT_EQ(DegreeCosine(-90, -1), -1);
    EXPECT_EQ(DegreeCosine(270, -1), -1);
    EXPECT_EQ(DegreeCosine(2778 * 360 + 30.0L, -1), DegreeCosine(30, -1));
}

TEST(DegreeCosine, OutOfRangeArguments)
{
    EXPECT_TRUE(std::isnan(DegreeCosine(std::numeric_limits<long double>::quiet_NaN(), 0)));
    EXPECT_TRUE(std::isnan(DegreeCosine(kInfinity, 0)));
    EXPECT_TRUE(std::isnan(DegreeCosine(-kInfinity, -1)));
    // Beyond 2^52 degrees, where whole degrees are no longer exact in a double: the library's
    // reduction, still a cosine.
    const long double huge = 0x1p62L * 90 + 2048 * 45;
    EXPECT_NEAR(static_cast<double>(DegreeCosine(huge, 0)),
                static_cast<double>(std::cos(std::fmod(huge, 360.0L) * kRadiansPerDegree)), 1e-15);
}

// The series' sums were reduced by the library's remainder, then a turn added to a negative one.
long double LibraryReduce(long double degrees)
{
    const long double remainder = std::fmod(degrees, 360.0L);
    return remainder < 0 ? remainder + 360 : remainder;
}

bool SameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0 || (std::isnan(a) && std::isnan(b));
}

long double NearTurnMultiple(std::mt19937_64 &random)
{
    const auto half = static_cast<std::int64_t>(random() % 400000001) - 200000000;
    long double x = static_cast<long double>(half) * 180; // whole and half turns
    const int steps = static_cast<int>(random() % 9) - 4;
    for (int i = 0; i < std::abs(steps); ++i)
        x = std::nextafter(x, steps > 0 ? kInfinity : -kInfinity);
    return x;
}

// The remainder must come out bit for bit, signs of zero and the rounding of tiny negative
// angles to 360 included.
TEST(ReduceTo360, SameAsTheLibrary)
{
    constexpr long double kSmallest = std::numeric_limits<long double>::denorm_min();
    // clang-format off
    const long double cases[] = {
        0, -0.0L, 360, -360, 720, -720, 180, -180, 540, -540, 359.9L, -359.9L,
        1e-30L, -1e-30L, kSmallest, -kSmallest, -0x1p-70L, // +0, -0 or a whole turn
        0x1p62L - 1024, -(0x1p62L - 1024), 0x1p62L, -0x1p62L, // where the library takes over
        0x1.23456789p66L, -0x1.9p69L, 0x1p70L, std::numeric_limits<long double>::max(),
        kInfinity, -kInfinity, std::numeric_limits<long double>::quiet_NaN(),
    };
    // clang-format on
    for (const long double degrees : cases)
        EXPECT_TRUE(SameBits(ReduceTo360(degrees), LibraryReduce(degrees)))
            << static_cast<double>(degrees);

    std::mt19937_64 random(360);
    for (int i = 0; i < 300000; ++i) {
        const long double degrees = i % 3 == 0 ? NearTurnMultiple(random)
            : i % 3 == 1                       ? Uniform(random, -5e7L, 5e7L)
                                               : Uniform(random, -1000, 1000);
        ASSERT_TRUE(SameBits(ReduceTo360(degrees), LibraryReduce(degrees)))
            << static_cast<double>(degrees);
    }
}

} // namespace
