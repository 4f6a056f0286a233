// The entry store on 100,000 entries against the floor of its file: loading and the
// close-time save against the bare conversion of the same bytes (a plain read, ICU's
// whole-file Windows-31J decode and encode, a synced write), and key lookups at 100,000
// entries against 1,000. Medians of five, printed beside their goals.
#include "DayText.h"
#include "EntryFixture.h"
#include "EntryStore.h"
#include "RatioReporter.h"
#include "Search.h"
#include "TextFile.h"
#include "Userfunc.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntries = 100000;
constexpr int kSmallEntries = 1000;

// A message box here would mean the benchmark measured an error path.
class FailOnMessage : public MessageSink
{
public:
    bool Show(const ShownMessage &message) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        std::abort();
    }
};

struct Fixture
{
    QTemporaryDir Dir;
    QString DataPath;
    QString CopyPath;
    EntryList Entries;
    EntryList SmallEntries;
};

Fixture *g_fixture = nullptr;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void WriteAllSynced(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.flush();
    ::fsync(file.handle());
}

// The floor: what any program that reads and writes this file in Windows-31J must do.
void BM_BareConversion(benchmark::State &state)
{
    for (auto _ : state) {
        const QByteArray bytes = ReadAll(g_fixture->DataPath);
        QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
        const QString text = decoder(bytes);
        QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
        const QByteArray out = encoder(text);
        WriteAllSynced(g_fixture->CopyPath, out);
    }
}

void BM_PlainReadSyncedWrite(benchmark::State &state)
{
    for (auto _ : state)
        WriteAllSynced(g_fixture->CopyPath, ReadAll(g_fixture->DataPath));
}

// Start-up's load and the close-time save of a changed store: purge, sort, save.
void BM_LoadAndSave(benchmark::State &state)
{
    for (auto _ : state) {
        EntryStore store;
        store.SetDataFile(g_fixture->DataPath);
        if (!store.LoadEntryFile())
            std::abort();
        store.SetEntriesModified();
        if (!store.FlushEntries({}, {}))
            std::abort();
    }
}

// The parts, to see where the time goes.
void BM_Load(benchmark::State &state)
{
    for (auto _ : state) {
        EntryStore store;
        store.SetDataFile(g_fixture->DataPath);
        if (!store.LoadEntryFile())
            std::abort();
        benchmark::DoNotOptimize(store.Entries().Count());
    }
}

void BM_Encode(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeLines(g_fixture->Entries.Lines(), TextEncoding::Ansi));
}

struct Lookup
{
    int Kind, Year, Month, Day;
};

// Dates that the list holds, in a fixed random order: every lookup finds its note, at
// either size.
std::vector<Lookup> Lookups(const EntryList &list)
{
    std::mt19937 random(7);
    std::vector<Lookup> lookups;
    for (int i = 0; i < 4096; ++i) {
        const QString &line
            = list.At(std::uniform_int_distribution<qsizetype>(0, list.Count() - 1)(random));
        lookups.push_back({ NumberInLine(line, 0, 2, 0), NumberInLine(line, 2, 4, 0),
                            NumberInLine(line, 6, 2, 0), NumberInLine(line, 8, 2, 0) });
    }
    return lookups;
}

void GetDayTexts(benchmark::State &state, const EntryList &list)
{
    const std::vector<Lookup> lookups = Lookups(list);
    size_t next = 0;
    for (auto _ : state) {
        const Lookup &l = lookups[next++ % lookups.size()];
        benchmark::DoNotOptimize(GetDayText(l.Kind, l.Year, l.Month, l.Day, list));
    }
}

void BM_GetDayText100k(benchmark::State &state)
{
    GetDayTexts(state, g_fixture->Entries);
}

void BM_GetDayText1k(benchmark::State &state)
{
    GetDayTexts(state, g_fixture->SmallEntries);
}

void BM_MonthCollection(benchmark::State &state)
{
    for (auto _ : state) {
        const MonthEntries month = CollectMonthEntries(g_fixture->Entries, 2024, 3);
        for (const QStringList &list : month.Lists)
            benchmark::DoNotOptimize(DayTextsOfMonth(list, 31));
    }
}

void BM_Search(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FindEntries(g_fixture->Entries, u"歯医者"_s));
}

} // namespace

BENCHMARK(BM_BareConversion)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PlainReadSyncedWrite)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GetDayText100k)->Repetitions(5);
BENCHMARK(BM_GetDayText1k)->Repetitions(5);
BENCHMARK(BM_MonthCollection)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FailOnMessage sink;
    SetMessageSink(&sink);

    Fixture fixture;
    fixture.DataPath = fixture.Dir.filePath(u"LV_DATA.TXT"_s);
    fixture.CopyPath = fixture.Dir.filePath(u"copy.txt"_s);
    fixture.Entries.Assign(GenerateEntryLines(kEntries));
    fixture.SmallEntries.Assign(GenerateEntryLines(kSmallEntries));
    if (WriteTextLines(fixture.DataPath, fixture.Entries.Lines(), TextEncoding::Ansi)
        != SaveResult::Saved)
        return 1;
    g_fixture = &fixture;
    std::printf("fixture: %d entries, %lld bytes\n", kEntries,
                static_cast<long long>(QFile(fixture.DataPath).size()));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const char *a, const char *b) { return reporter.Ratio(a, b); };
    std::printf("\nratios of medians of 5, one run                        now    goal\n");
    std::printf("  load + save / bare conversion                     %6.2fx  <= 1.5x\n",
                ratio("BM_LoadAndSave", "BM_BareConversion"));
    std::printf("  load + save / plain read + synced write           %6.2fx\n",
                ratio("BM_LoadAndSave", "BM_PlainReadSyncedWrite"));
    std::printf("  GetDayText at 100k / at 1k                        %6.2fx  <= 1.2x\n",
                ratio("BM_GetDayText100k", "BM_GetDayText1k"));
    benchmark::Shutdown();
    SetMessageSink(nullptr);
    return 0;
}
