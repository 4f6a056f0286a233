// Cost per date of the almanac line: the five exports the program calls for each day it
// shows (SetdataDll, RokuyoDll, EtoDll type 3, SekkiDll, KisetuDll 1 to 3), with the year
// cache on and off, and the ratio of the two in the same run.
#include "RatioReporter.h"
#include "koyomi.h"
#include "year_cache.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct Date
{
    int Year;
    int Month;
    int Day;
};

// Every day of 2024, as the program walks a year of calendar pages.
std::vector<Date> DaysOf2024()
{
    using namespace std::chrono;
    std::vector<Date> dates;
    for (sys_days d = 2024y / January / 1; d <= sys_days { 2024y / December / 31 };
         d += days { 1 }) {
        const year_month_day ymd { d };
        dates.push_back({ int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())) });
    }
    return dates;
}

void AlmanacOfDate(const Date &date)
{
    int solarMonth = 0;
    benchmark::DoNotOptimize(
        SetdataDll(35.68, 139.75, 0.0, date.Year, date.Month, date.Day, &solarMonth));
    int lunarMonth = 0;
    int lunarDay = 0;
    int rokuyo = 0;
    benchmark::DoNotOptimize(RokuyoDll(&lunarMonth, &lunarDay, &rokuyo));
    int stem = 0;
    int branch = 0;
    benchmark::DoNotOptimize(EtoDll(3, &stem, &branch));
    int term = 0;
    double hour = 0.0;
    double longitude = 0.0;
    benchmark::DoNotOptimize(SekkiDll(&term, &hour, &longitude));
    for (int type = 1; type <= 3; ++type)
        benchmark::DoNotOptimize(KisetuDll(type, &hour));
    benchmark::DoNotOptimize(lunarMonth + lunarDay + rokuyo + stem + branch + term);
}

void RunAlmanac(benchmark::State &state, bool cached)
{
    const std::vector<Date> dates = DaysOf2024();
    koyomi::SetYearCacheEnabled(cached);
    std::size_t next = 0;
    for (auto _ : state) {
        AlmanacOfDate(dates[next]);
        next = (next + 1) % dates.size();
    }
    state.SetItemsProcessed(state.iterations());
    koyomi::SetYearCacheEnabled(true);
}

void AlmanacCached(benchmark::State &state)
{
    RunAlmanac(state, true);
}

void AlmanacUncached(benchmark::State &state)
{
    RunAlmanac(state, false);
}

BENCHMARK(AlmanacUncached)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(AlmanacCached)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.Ratio("AlmanacUncached", "AlmanacCached");
    if (ratio > 0.0)
        std::printf("Per date (medians of 5): uncached %.3f us, cached %.3f us\n"
                    "uncached / cached: %.0fx (goal >= 1000x)\n",
                    reporter.Seconds["AlmanacUncached"] * 1e6,
                    reporter.Seconds["AlmanacCached"] * 1e6, ratio);
    benchmark::Shutdown();
    return 0;
}
