// The entry store on 100,000 entries: loading and the close-time save against a plain
// read and write of the same bytes, key lookups with the index against a scan, one
// month's collection for the views, and a search. Ratios are printed after the run.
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
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntries = 100000;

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
};

Fixture *g_fixture = nullptr;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes, bool sync)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.flush();
    if (sync)
        ::fsync(file.handle());
}

void BM_PlainRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAll(g_fixture->DataPath));
}

void BM_PlainReadWrite(benchmark::State &state)
{
    for (auto _ : state)
        WriteAll(g_fixture->CopyPath, ReadAll(g_fixture->DataPath), false);
}

void BM_PlainReadWriteSynced(benchmark::State &state)
{
    for (auto _ : state)
        WriteAll(g_fixture->CopyPath, ReadAll(g_fixture->DataPath), true);
}

void BM_LoadEntryFile(benchmark::State &state)
{
    for (auto _ : state) {
        EntryStore store;
        store.SetDataFile(g_fixture->DataPath);
        if (!store.LoadEntryFile())
            std::abort();
        benchmark::DoNotOptimize(store.Entries().Count());
    }
}

// The parts of a load: the text layer's read, and building the key index.
void BM_ReadTextLines(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTextLines(g_fixture->DataPath));
}

void BM_BuildIndex(benchmark::State &state)
{
    const QStringList lines = g_fixture->Entries.Lines();
    for (auto _ : state) {
        EntryList list(lines);
        benchmark::DoNotOptimize(list.Count());
    }
}

// The close-time save alone: purge, sort (a sorted list and ten new lines), save.
void BM_FlushEntries(benchmark::State &state)
{
    EntryStore store;
    store.SetDataFile(g_fixture->CopyPath);
    for (auto _ : state) {
        state.PauseTiming();
        store.Entries().Assign(g_fixture->Entries.Lines());
        for (int day = 1; day <= 10; ++day)
            SetDayText(store.Entries(), 0, 2024, 5, day, u"追加した予定"_s);
        store.SetEntriesModified();
        state.ResumeTiming();
        if (!store.FlushEntries({}, {}))
            std::abort();
    }
}

void BM_LoadAndFlush(benchmark::State &state)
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

// Dates of the fixture's years, kinds 0-2, in a fixed random order.
struct Lookup
{
    int Kind, Year, Month, Day;
};

std::vector<Lookup> Lookups(int count)
{
    std::mt19937 random(7);
    std::vector<Lookup> lookups;
    for (int i = 0; i < count; ++i) {
        const int kind = std::uniform_int_distribution(0, 2)(random);
        lookups.push_back({ kind, kind == 2 ? 0 : std::uniform_int_distribution(1870, 2030)(random),
                            std::uniform_int_distribution(1, 12)(random),
                            std::uniform_int_distribution(1, 31)(random) });
    }
    return lookups;
}

void BM_GetDayTextIndexed(benchmark::State &state)
{
    const std::vector<Lookup> lookups = Lookups(4096);
    size_t next = 0;
    for (auto _ : state) {
        const Lookup &l = lookups[next++ % lookups.size()];
        benchmark::DoNotOptimize(GetDayText(l.Kind, l.Year, l.Month, l.Day, g_fixture->Entries));
    }
    state.SetItemsProcessed(state.iterations());
}

// What a lookup costs without the index: the first line with the key, from the top.
void BM_GetDayTextScan(benchmark::State &state)
{
    const std::vector<Lookup> lookups = Lookups(4096);
    size_t next = 0;
    for (auto _ : state) {
        const Lookup &l = lookups[next++ % lookups.size()];
        const QString key = EntryKey(l.Kind, l.Year, l.Month, l.Day);
        QString text;
        for (const QString &line : g_fixture->Entries.Lines()) {
            if (KeyedLines::KeyOf(line) == key) {
                text = KeyedLines::ValueOfLine(line);
                break;
            }
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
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
    state.counters["hits"] = double(FindEntries(g_fixture->Entries, u"歯医者"_s).size());
}

} // namespace

BENCHMARK(BM_PlainRead);
BENCHMARK(BM_PlainReadWrite);
BENCHMARK(BM_PlainReadWriteSynced);
BENCHMARK(BM_LoadEntryFile);
BENCHMARK(BM_ReadTextLines);
BENCHMARK(BM_BuildIndex);
BENCHMARK(BM_FlushEntries);
BENCHMARK(BM_LoadAndFlush);
BENCHMARK(BM_GetDayTextIndexed);
BENCHMARK(BM_GetDayTextScan);
BENCHMARK(BM_MonthCollection);
BENCHMARK(BM_Search);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FailOnMessage sink;
    SetMessageSink(&sink);

    Fixture fixture;
    fixture.DataPath = fixture.Dir.filePath(u"LV_DATA.TXT"_s);
    fixture.CopyPath = fixture.Dir.filePath(u"copy.txt"_s);
    fixture.Entries.Assign(GenerateEntryLines(kEntries));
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
    const auto &s = reporter.Seconds;
    std::printf("\nratios (one run)\n");
    std::printf("  load + flush-save / plain read + write         %8.2f\n",
                ratio("BM_LoadAndFlush", "BM_PlainReadWrite"));
    std::printf("  load + flush-save / plain read + synced write  %8.2f\n",
                ratio("BM_LoadAndFlush", "BM_PlainReadWriteSynced"));
    std::printf("  load / plain read                              %8.2f\n",
                ratio("BM_LoadEntryFile", "BM_PlainRead"));
    std::printf("  text-layer read / plain read                   %8.2f\n",
                ratio("BM_ReadTextLines", "BM_PlainRead"));
    std::printf("  index build / plain read                       %8.2f\n",
                ratio("BM_BuildIndex", "BM_PlainRead"));
    std::printf("  flush-save (10 new lines) / plain synced write %8.2f\n",
                ratio("BM_FlushEntries", "BM_PlainReadWriteSynced"));
    std::printf("  GetDayText: scan time / index time             %8.0f\n",
                ratio("BM_GetDayTextScan", "BM_GetDayTextIndexed"));
    if (const auto indexed = s.find("BM_GetDayTextIndexed");
        indexed != s.end() && indexed->second > 0)
        std::printf("  GetDayText lookups per second (index)          %8.0f\n",
                    1.0 / indexed->second);
    std::printf("  month collection / plain read of the file      %8.3f\n",
                ratio("BM_MonthCollection", "BM_PlainRead"));
    std::printf("  search / plain read of the file                %8.3f\n",
                ratio("BM_Search", "BM_PlainRead"));
    benchmark::Shutdown();
    SetMessageSink(nullptr);
    return 0;
}
