// A year's month pages as PDF against the same year as TSV, both through lvcal as a script
// would run it: what painting the pages costs over computing the days they show.
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void RunLvcal(benchmark::State &state, const QStringList &args)
{
    // Looked up beside the benchmark's own executable, which needs the QCoreApplication that main
    // creates first.
    const QString lvcal = QDir(QCoreApplication::applicationDirPath()).filePath(u"lvcal"_s);
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(lvcal, args);
        // The limit is in milliseconds, so five minutes per process; a timeout or a failed start
        // ends the benchmark with an error instead of a time.
        if (!process.waitForFinished(300'000) || process.exitCode() != 0) {
            state.SkipWithError("lvcal failed");
            return;
        }
    }
}

void PdfYear(benchmark::State &state)
{
    // Lives until every iteration is done, so each process gets the same output path, and the
    // folder is removed afterwards.
    QTemporaryDir folder;
    RunLvcal(state,
             { u"--pdf"_s, folder.filePath(u"year.pdf"_s), u"--from"_s, u"2025-01"_s, u"--months"_s,
               u"12"_s });
}

void TsvYear(benchmark::State &state)
{
    RunLvcal(state, { u"--tsv"_s, u"2025-01-01"_s, u"2025-12-31"_s });
}

} // namespace

// The work happens in a child process, so wall time is what counts. Without repetitions the five
// iterations make one run, and the reporter's median is then their mean.
BENCHMARK(PdfYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(TsvYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.Ratio("PdfYear", "TsvYear");
    // The ratio is 0 when a filter leaves out either benchmark, and no summary is printed.
    if (ratio > 0.0)
        std::printf("A year: --pdf %.0f ms, --tsv %.0f ms, ratio %.1f\n",
                    reporter.Seconds["PdfYear"] * 1e3, reporter.Seconds["TsvYear"] * 1e3, ratio);
    benchmark::Shutdown();
    return 0;
}
