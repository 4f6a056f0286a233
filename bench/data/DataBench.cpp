// The entry store on 100,000 entries against the floor of its file: loading and the
// close-time save against the bare conversion of the same bytes (a plain read, ICU's
// whole-file Windows-31J decode and encode, a synced write), and the day lookups of a walk
// through a year of weeks at 100,000 entries against a store of only the walk's own notes
// (about 1,000). Medians of five, printed beside their goals.
#include "DayText.h"
#include "EntryFixture.h"
#include "EntryStore.h"
#include "RatioReporter.h"
#include "Search.h"
#include "TextFile.h"
#include "Userfunc.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdio>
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
    EntryList WalkEntries; // the notes the week walk shows, and no other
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

// The lookups of the week view as the user steps through 2024 week by week: each step
// reads the three stored texts (both schedules and the anniversary) of the seven days of
// the new week and of the week just left.
std::vector<Lookup> WeekWalkLookups()
{
    std::vector<Lookup> lookups;
    const auto readWeek = [&lookups](QDate first) {
        for (QDate date = first; date < first.addDays(7); date = date.addDays(1)) {
            lookups.push_back({ kSchedule1Category, date.year(), date.month(), date.day() });
            lookups.push_back({ kSchedule2Category, date.year(), date.month(), date.day() });
            lookups.push_back({ kAnniversaryCategory, 0, date.month(), date.day() });
        }
    };
    for (QDate week(2023, 12, 31); week.year() <= 2024; week = week.addDays(7)) {
        readWeek(week.addDays(-7));
        readWeek(week);
    }
    return lookups;
}

// The lines of the list that the walk finds: a store holding only the notes the walk shows.
QStringList LinesOfWalk(const EntryList &list, const std::vector<Lookup> &walk)
{
    QStringList lines;
    for (const Lookup &l : walk) {
        const qsizetype index = list.IndexOfKey(EntryKey(l.Kind, l.Year, l.Month, l.Day));
        if (index >= 0 && !lines.contains(list.At(index)))
            lines.append(list.At(index));
    }
    KeyedLines::SortLines(lines);
    return lines;
}

void GetDayTexts(benchmark::State &state, const EntryList &list)
{
    const std::vector<Lookup> walk = WeekWalkLookups();
    size_t next = 0;
    for (auto _ : state) {
        const Lookup &l = walk[next++ % walk.size()];
        benchmark::DoNotOptimize(GetDayText(l.Kind, l.Year, l.Month, l.Day, list));
    }
}

void BM_GetDayText100k(benchmark::State &state)
{
    GetDayTexts(state, g_fixture->Entries);
}

void BM_GetDayTextWalkOnly(benchmark::State &state)
{
    GetDayTexts(state, g_fixture->WalkEntries);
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
BENCHMARK(BM_GetDayTextWalkOnly)->Repetitions(5);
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
    fixture.WalkEntries.Assign(LinesOfWalk(fixture.Entries, WeekWalkLookups()));
    if (WriteTextLines(fixture.DataPath, fixture.Entries.Lines(), TextEncoding::Ansi)
        != SaveResult::Saved)
        return 1;
    g_fixture = &fixture;
    std::printf("fixture: %d entries, %lld bytes; the week walk through 2024 shows %lld of "
                "them in %zu lookups\n",
                kEntries, static_cast<long long>(QFile(fixture.DataPath).size()),
                static_cast<long long>(fixture.WalkEntries.Count()), WeekWalkLookups().size());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const char *a, const char *b) { return reporter.Ratio(a, b); };
    std::printf("\nratios of medians of 5, one run                        now    goal\n");
    std::printf("  load + save / bare conversion                     %6.2fx  <= 1.5x\n",
                ratio("BM_LoadAndSave", "BM_BareConversion"));
    std::printf("  load + save / plain read + synced write           %6.2fx\n",
                ratio("BM_LoadAndSave", "BM_PlainReadSyncedWrite"));
    std::printf("  GetDayText of the week walk, 100k / walk's notes  %6.2fx  <= 1.2x\n",
                ratio("BM_GetDayText100k", "BM_GetDayTextWalkOnly"));
    std::printf("    the same in CPU time                            %6.2fx\n",
                reporter.CpuRatio("BM_GetDayText100k", "BM_GetDayTextWalkOnly"));
    benchmark::Shutdown();
    SetMessageSink(nullptr);
    return 0;
}
