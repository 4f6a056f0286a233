// Prints Google Benchmark's usual table and keeps every benchmark's real time per iteration,
// so that one run can report ratios of its own measurements. With repetitions the median
// stands for the benchmark, since the machines are noisy.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                Seconds[run.run_name.function_name]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // Time of a over time of b; 0 when either did not run.
    double Ratio(const std::string &a, const std::string &b) const
    {
        const auto ia = Seconds.find(a);
        const auto ib = Seconds.find(b);
        return ia != Seconds.end() && ib != Seconds.end() && ib->second > 0.0
            ? ia->second / ib->second
            : 0.0;
    }

    std::map<std::string, double> Seconds; // per iteration
};
