// Other programs call the library with whatever they have: every export must return for any
// argument (no endless loop, no overflow under the sanitizers), and non-finite positions or
// hours must end the searches as failed.
#include "koyomi.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Query
{
    const char *name;
    double latitude, longitude, height;
    int year, month, day;
    double hour;
};

void PrintTo(const Query &q, std::ostream *os)
{
    *os << q.name;
}

class AbsurdArguments : public testing::TestWithParam<Query>
{
};

// Every export once, the name texts included; names must stay texts of the buffer's size.
TEST_P(AbsurdArguments, EveryExportReturns)
{
    const Query &q = GetParam();
    int solarMonth = 0;
    const int weekday
        = SetdataDll(q.latitude, q.longitude, q.height, q.year, q.month, q.day, &solarMonth);
    EXPECT_GE(weekday, -6);
    EXPECT_LE(weekday, 6);
    double age = 0, phaseHour = 0, hour = 0, angle = 0, longitude = 0;
    MoonageDll(q.hour, &age, &phaseHour);
    for (int type = 1; type <= 3; ++type)
        MoonDll(type, &hour, &angle);
    for (int type = 1; type <= 5; ++type)
        SunDll(type, &hour, &angle);
    int a = 0, b = 0, c = 0;
    for (int type = 1; type <= 3; ++type) {
        EXPECT_LT(std::strlen(EtoDll(type, &a, &b)), 16u);
        EXPECT_LT(std::strlen(KyuseiDll(type, &a)), 16u);
        KisetuDll(type, &hour);
    }
    EXPECT_LT(std::strlen(RokuyoDll(&a, &b, &c)), 16u);
    EXPECT_LT(std::strlen(SekkiDll(&a, &hour, &longitude)), 16u);
}

INSTANTIATE_TEST_SUITE_P(
    Koyomi, AbsurdArguments,
    testing::Values(Query { "Year7910", 35.68, 139.75, 0, 7910, 2, 4, 12 },
                    Query { "YearTenMillion", 35.68, 139.75, 0, 10'000'000, 6, 1, 12 },
                    Query { "IntLimits", 35.68, 139.75, 0, INT_MAX, INT_MIN, INT_MAX, 12 },
                    Query { "IntMinimum", 35.68, 139.75, 0, INT_MIN, INT_MAX, INT_MIN, 12 },
                    Query { "InfinitePosition", kInf, -kInf, kInf, 2024, 2, 4, 12 },
                    Query { "NaNPosition", kNaN, kNaN, kNaN, 2024, 2, 4, 12 },
                    Query { "HugePosition", 1e300, -1e300, 1e300, 2024, 2, 4, 1e300 },
                    Query { "NaNHour", 35.68, 139.75, 0, 2024, 2, 4, kNaN },
                    Query { "InfiniteHour", 35.68, 139.75, 0, 2024, 2, 4, -kInf }),
    [](const auto &test) { return std::string(test.param.name); });

TEST(AbsurdArgumentsResult, NonFinitePositionOrHourFailsTheSearches)
{
    int solarMonth = 0;
    double age = 0, phaseHour = 0, hour = 0, angle = 0;
    for (const double bad : { kInf, -kInf, kNaN }) {
        SetdataDll(bad, 139.75, 0, 2024, 2, 4, &solarMonth);
        EXPECT_EQ(MoonDll(1, &hour, &angle), 0) << bad;
        SetdataDll(35.68, bad, 0, 2024, 2, 4, &solarMonth);
        EXPECT_EQ(MoonDll(2, &hour, &angle), 0) << bad;
        SetdataDll(35.68, 139.75, 0, 2024, 2, 4, &solarMonth);
        MoonageDll(bad, &age, &phaseHour);
        EXPECT_EQ(age, 99.0) << bad;
    }
    // The same date with a sound observer still answers.
    SetdataDll(35.68, 139.75, 0, 2024, 2, 4, &solarMonth);
    EXPECT_EQ(MoonDll(1, &hour, &angle), 1);
}

} // namespace
