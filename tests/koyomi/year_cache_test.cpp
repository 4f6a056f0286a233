// The year cache: every result equals a fresh computation.
#include "date_state.h"
#include "koyomi_test_support.h"
#include "lunisolar.h"
#include "query_state.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "year_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using koyomi_test::Date;

// Everything the cached exports write for one date.
struct AlmanacResult
{
    int LunarMonth;
    int LunarDay;
    int RokuyoIndex;
    std::string Rokuyo;
    int Star;
    std::string Kyusei;
    int KisetuDays[3];
    double KisetuHours[3];
    int Weekday;
    int SolarMonth;
    std::string DayName;
    std::string MonthName;
    int TermIndex;
    std::string TermName;
    double TermHour;
    double TermLongitude;
    bool operator==(const AlmanacResult &) const = default;
};

std::vector<AlmanacResult> RunSequence(const std::vector<Date> &dates)
{
    std::vector<AlmanacResult> results;
    for (const Date &d : dates) {
        AlmanacResult r {};
        r.Weekday = koyomi::SetData(35.68, 139.75, 0.0, d.Year, d.Month, d.Day, r.SolarMonth);
        r.Rokuyo = koyomi::Rokuyo(r.LunarMonth, r.LunarDay, r.RokuyoIndex);
        int stem = 0;
        int branch = 0;
        r.MonthName = koyomi::Eto(2, stem, branch);
        r.DayName = koyomi::Eto(3, stem, branch);
        r.TermName = koyomi::Sekki(r.TermIndex, r.TermHour, r.TermLongitude);
        r.Kyusei = koyomi::Kyusei(3, r.Star);
        for (int type = 1; type <= 3; ++type)
            r.KisetuDays[type - 1] = koyomi::Kisetu(type, r.KisetuHours[type - 1]);
        results.push_back(r);
    }
    return results;
}

// Also where the look-up lands on a month that the year leaves unnumbered and shows what an
// earlier year left in the tables: a day count carried past the year's end (December 100th)
// reaches such a month. Years far outside the program's range are mixed in, in an order that
// revisits cached years.
TEST(YearCacheTest, CachedResultsEqualFreshOnes)
{
    const std::vector<Date> dates = {
        { 2024, 12, 100 }, { 2024, 1, 1 }, { 2024, 6, 15 },   { 1850, 3, 1 },   { 2024, 6, 16 },
        { 2150, 12, 1 },   { 1975, 1, 1 }, { 1974, 12, 20 },  { 2033, 12, 22 }, { 2034, 1, 20 },
        { 1850, 11, 30 },  { 2150, 1, 5 }, { 1985, 2, 20 },   { 2024, 12, 31 }, { 1900, 2, 1 },
        { 2024, 12, 100 }, { 2099, 7, 7 }, { 1975, 1, 1 },    { 1800, 5, 5 },   { 2024, 1, 1 },
        { 1975, 2, 11 },   { 2200, 8, 8 }, { 2025, 12, 130 }, { 2023, 12, 31 }, { 2040, 1, 16 },
    };
    koyomi::State = {};
    koyomi::SetYearCacheEnabled(false);
    const std::vector<AlmanacResult> fresh = RunSequence(dates);
    const koyomi::QueryState freshState = koyomi::State;
    // The same date, first on zeroed tables, then after 1900 numbered one more month.
    ASSERT_EQ(fresh[0].LunarMonth, 0);
    ASSERT_EQ(fresh[15].LunarMonth, 1);

    koyomi::State = {};
    koyomi::SetYearCacheEnabled(true);
    RunSequence(dates); // fills the cache
    koyomi::State = {};
    const std::vector<AlmanacResult> cached = RunSequence(dates);

    EXPECT_EQ(cached, fresh);
    EXPECT_TRUE(std::equal(std::begin(freshState.LunarMonthNumbers),
                           std::end(freshState.LunarMonthNumbers),
                           std::begin(koyomi::State.LunarMonthNumbers)));
    EXPECT_TRUE(std::equal(std::begin(freshState.NewMoonDays), std::end(freshState.NewMoonDays),
                           std::begin(koyomi::State.NewMoonDays)));
}

} // namespace
