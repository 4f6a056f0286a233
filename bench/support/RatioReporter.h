// Prints Google Benchmark's usual table and keeps every run's time per iteration, so that
// one run can report ratios of its own measurements. The median of a benchmark's runs
// stands for it, since the machines are noisy; runs of one name may come from repetitions
// or from several registrations taken in turns with another benchmark.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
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
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string &name = run.run_name.function_name;
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            RealRuns[name].push_back(run.GetAdjustedRealTime() / unit);
            CpuRuns[name].push_back(run.GetAdjustedCPUTime() / unit);
            Seconds[name] = Median(RealRuns[name]);
        }
    }

    // Median time of a over median time of b; 0 when either did not run.
    double Ratio(const std::string &a, const std::string &b) const
    {
        return RatioIn(RealRuns, a, b);
    }
    // The same of the CPU time of the benchmark's thread: on a machine shared with other
    // work, the part of the wall time spent waiting for a processor is left out.
    double CpuRatio(const std::string &a, const std::string &b) const
    {
        return RatioIn(CpuRuns, a, b);
    }

    // Median seconds per iteration, by benchmark name.
    std::map<std::string, double> Seconds;

private:
    static double Median(std::vector<double> times)
    {
        const auto middle = times.begin() + times.size() / 2;
        std::nth_element(times.begin(), middle, times.end());
        if (times.size() % 2 == 1)
            return *middle;
        return (*middle + *std::max_element(times.begin(), middle)) / 2;
    }

    // Seconds per iteration of every run, by benchmark name.
    std::map<std::string, std::vector<double>> RealRuns;
    std::map<std::string, std::vector<double>> CpuRuns;

    static double RatioIn(const std::map<std::string, std::vector<double>> &times,
                          const std::string &a, const std::string &b)
    {
        const auto ia = times.find(a);
        const auto ib = times.find(b);
        if (ia == times.end() || ib == times.end())
            return 0.0;
        const double denominator = Median(ib->second);
        return denominator > 0.0 ? Median(ia->second) / denominator : 0.0;
    }
};
