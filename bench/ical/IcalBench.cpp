// The 100,000-entry data file as an iCalendar file: writing it, and reading it back into
// an empty store, against loading the data file itself. Ratios are printed after the run.
#include "CalendarImport.h"
#include "EntryFixture.h"
#include "EntryStore.h"
#include "ImportIntoStore.h"
#include "NotesExportFile.h"
#include "RatioReporter.h"
#include "TextFile.h"
#include "Userfunc.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntries = 100000;

// Ends the run on any message, since a message would mean that an error path was being timed.
class FailOnMessage : public MessageSink
{
public:
    bool Show(const ShownMessage &message) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        std::abort();
    }
};

// Input shared by the benchmarks, filled once in main. Dir removes both files when the fixture is
// destroyed.
struct Fixture
{
    QTemporaryDir Dir;
    QString DataPath;
    QString CalendarPath;
    QStringList Lines;
    NotesExportOptions Export;
    CalendarImportOptions Import;
};

// Points at main's local fixture, so it must be set before the benchmarks run.
Fixture *g_fixture = nullptr;

// The yardstick for the export and read-back ratios. Each pass starts with a new store, so the
// file is loaded every time.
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

void BM_ExportToFile(benchmark::State &state)
{
    for (auto _ : state) {
        // Writes over the calendar file that main made from the same lines and options, so the
        // read-back finds the same content whether or not this benchmark ran first. A negative
        // result means failure.
        if (ExportNotesToFile(g_fixture->Lines, g_fixture->Export, g_fixture->CalendarPath,
                              LinkedCalendarCodec())
            < 0)
            std::abort();
    }
}

void BM_ReadBackIntoStore(benchmark::State &state)
{
    for (auto _ : state) {
        // A new list each time, or later passes would meet the notes of the first.
        EntryList list;
        if (!ImportCalendarFile(g_fixture->CalendarPath, g_fixture->Import, list,
                                LinkedCalendarCodec()))
            std::abort();
        benchmark::DoNotOptimize(list.Count());
    }
}

// Notes for one day as a rule that fires every second gives them: every minute's two-line
// note sixty times over, so that most of them stand in the day already.
std::vector<ImportedNote> OneDayOfNotes(int count)
{
    std::vector<ImportedNote> notes;
    for (int second = 0; second < count; ++second) {
        // Seconds 0 to 59 all give the 00:00 note and second 60 the first 00:01 note. So 10,000
        // notes hold 167 different texts and 40,000 hold 667; both counts stay below the 86,400
        // seconds at which the time would wrap.
        const QString minute = QTime(0, 0).addSecs(second).toString(u"HH:mm"_s);
        notes.push_back({ 0, 2024, 3, 1, minute + u" 会議\\n資料"_s, second / 60 });
    }
    return notes;
}

template<int Count> void BM_AddToOneDay(benchmark::State &state)
{
    // Built outside the timed loop, so that only the adding is measured.
    const std::vector<ImportedNote> notes = OneDayOfNotes(Count);
    for (auto _ : state) {
        EntryList list;
        benchmark::DoNotOptimize(AddImportedNotes(list, notes).Added);
    }
}

} // namespace

// The ratios in main look results up by these names, template argument included, so a rename has
// to be made in both places.
BENCHMARK(BM_AddToOneDay<10000>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddToOneDay<40000>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEntryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBackIntoStore)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FailOnMessage sink;
    SetMessageSink(&sink);

    Fixture fixture;
    fixture.DataPath = fixture.Dir.filePath(u"LV_DATA.TXT"_s);
    fixture.CalendarPath = fixture.Dir.filePath(u"notes.ics"_s);
    fixture.Lines = GenerateEntryLines(kEntries);
    if (WriteTextLines(fixture.DataPath, fixture.Lines, TextEncoding::Ansi) != SaveResult::Saved)
        return 1;
    // The export years and the import dates below both enclose the fixture's 1870 to 2030, so that
    // no note falls outside and the comparison with the original lines can hold.
    fixture.Export.FromYear = 1800;
    fixture.Export.ToYear = 2100;
    fixture.Export.Captions = { u"予定1"_s, u"予定2"_s, u"記念日"_s };
    fixture.Import = { QDate(1800, 1, 1), QDate(2100, 12, 31), 0, true };
    g_fixture = &fixture;

    // The reading must give the store back, or the times compare different work.
    const int events = ExportNotesToFile(fixture.Lines, fixture.Export, fixture.CalendarPath,
                                         LinkedCalendarCodec());
    EntryList back;
    ImportCalendarFile(fixture.CalendarPath, fixture.Import, back, LinkedCalendarCodec());
    // Imported notes need not arrive in file order, while the fixture's lines are already sorted,
    // so a copy is sorted before comparing.
    QStringList sorted = back.Lines();
    KeyedLines::SortLines(sorted);
    if (sorted != fixture.Lines) {
        std::fprintf(stderr, "the calendar does not read back as the store\n");
        return 1;
    }
    std::printf("fixture: %d entries, data file %lld bytes, calendar %d events, %lld bytes\n",
                kEntries, static_cast<long long>(QFile(fixture.DataPath).size()), events,
                static_cast<long long>(QFile(fixture.CalendarPath).size()));

    // Comes after the check, so no benchmark is timed on a calendar that loses or changes notes.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const char *a, const char *b) { return reporter.Ratio(a, b); };
    std::printf("\nratios (one run)\n");
    std::printf("  export to an .ics file / load of the data file      %8.2f\n",
                ratio("BM_ExportToFile", "BM_LoadEntryFile"));
    std::printf("  read back into an empty store / load of the data file %6.2f\n",
                ratio("BM_ReadBackIntoStore", "BM_LoadEntryFile"));
    // Four times the notes take about 4 times as long if adding is linear, and 4 x 4 = 16 times if
    // each note is compared with all earlier ones.
    std::printf("  40,000 notes on one day / 10,000 (quadratic: 16)      %6.2f\n",
                ratio("BM_AddToOneDay<40000>", "BM_AddToOneDay<10000>"));
    benchmark::Shutdown();
    // The sink is a local of main, so it is unregistered before it goes out of scope.
    SetMessageSink(nullptr);
    return 0;
}
