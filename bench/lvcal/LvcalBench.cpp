// lvcal's day range as a whole process against the part of it that only the almanac line and
// the holiday take, over the same days and in the same run: what the moon columns, the
// formatting and the start of the process add on top of the almanac. lvcal spreads the moon
// columns over one worker thread per core; the almanac part here runs on one thread.
#include "Holiday.h"
#include "Koyomi.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDate kFirstDay(1975, 1, 1);
const QDate kLastDay(2050, 12, 31);

QString BinFolder()
{
    return QCoreApplication::applicationDirPath();
}

void LvcalTsvProcess(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess lvcal;
        lvcal.setStandardOutputFile(QProcess::nullDevice());
        lvcal.start(
            QDir(BinFolder()).filePath(u"lvcal"_s),
            { u"--tsv"_s, kFirstDay.toString(Qt::ISODate), kLastDay.toString(Qt::ISODate) });
        if (!lvcal.waitForFinished(-1) || lvcal.exitCode() != 0) {
            state.SkipWithError("lvcal failed");
            return;
        }
    }
}

void AlmanacAndHolidays(benchmark::State &state)
{
    for (auto _ : state) {
        KoyomiUnit koyomi(BinFolder());
        if (!koyomi.Ready) {
            state.SkipWithError("koyomi not found beside the benchmark");
            return;
        }
        HolidayTable holidays;
        for (QDate day = kFirstDay; day <= kLastDay; day = day.addDays(1)) {
            QString name;
            LookupHoliday(holidays, day.year(), day.month(), day.day(), &name);
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(AlmanacText(koyomi, day.year(), day.month(), day.day()));
        }
    }
}

BENCHMARK(LvcalTsvProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(AlmanacAndHolidays)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.Ratio("LvcalTsvProcess", "AlmanacAndHolidays");
    if (ratio > 0.0)
        std::printf("lvcal --tsv 1975-01-01 2050-12-31 (medians of 5): %.0f ms, almanac and "
                    "holidays alone %.0f ms\nlvcal / almanac and holidays: %.1fx (goal <= 3x); "
                    "lvcal's worker threads: %d\n",
                    reporter.Seconds["LvcalTsvProcess"] * 1e3,
                    reporter.Seconds["AlmanacAndHolidays"] * 1e3, ratio,
                    QThread::idealThreadCount());
    benchmark::Shutdown();
    return 0;
}
