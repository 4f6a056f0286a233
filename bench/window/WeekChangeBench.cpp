// The week change in the real main window, offscreen: the next-week button clicked and the
// window repainted, with 100,000 notes against a data file holding only the notes that
// the walk shows (about 4,000). The walk goes week by week from January 2020 to the end
// of 2025 and back, through month changes as the user meets them. Medians of five,
// printed beside the goal.
#include "EntryFixture.h"
#include "EntryList.h"
#include "LorvaneForm.h"
#include "ProgramFonts.h"
#include "ProgramLocation.h"
#include "RatioReporter.h"
#include "TextFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEntries = 100000;
constexpr int kWalkWeeks = 313; // 2020-01-01 to 2025-12-31
constexpr int kFirstVisibleMonth = 201912; // the first week shows the end of December
constexpr int kLastVisibleMonth = 202601;

// Counts the paints of one widget, to be sure each step was drawn.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
    int Paints = 0;
};

// A portable program folder with its data file and a fixed today, and the window on it.
struct Window
{
    explicit Window(const QStringList &lines)
    {
        const QString settings
            = u"[Test]\r\nDebugTime=2020/01/01 10:00:00\r\n"_s; // the walk starts today
        QFile ini(Dir.filePath(u"Lorvane.INI"_s));
        if (!ini.open(QIODevice::WriteOnly) || ini.write("\xEF\xBB\xBF" + settings.toUtf8()) < 0)
            std::abort();
        ini.close();
        if (WriteTextLines(Dir.filePath(u"LV_DATA.TXT"_s), lines, TextEncoding::Ansi)
            != SaveResult::Saved)
            std::abort();
        Form = std::make_unique<TLorvaneForm>(
            ProgramLocation(Dir.filePath(u"Lorvane"_s), QCoreApplication::applicationDirPath()));
        Form->show();
        QCoreApplication::processEvents();
        Next = Form->findChild<QToolButton *>(u"NxtWekBtn"_s);
        Before = Form->findChild<QToolButton *>(u"BefWekBtn"_s);
        QWidget *weekButtons = Form->findChild<QWidget *>(u"WekBtnPaintBox"_s);
        if (!Next || !Before || !weekButtons)
            std::abort();
        weekButtons->installEventFilter(&Painted);
    }

    // One step of the walk: forward for the first half of the iterations, then back, so
    // that every repetition starts from the same week.
    void Step(int64_t iteration)
    {
        const int paints = Painted.Paints;
        (iteration % (2 * kWalkWeeks) < kWalkWeeks ? Next : Before)->click();
        QCoreApplication::processEvents();
        if (Painted.Paints == paints)
            std::abort(); // a step that was not drawn measured nothing
    }

    // What the window shows of the notes: the texts of the month's and the week's cells.
    QStringList ShownTexts() const
    {
        QStringList texts;
        for (const DayCell &cell : Form->MonthCells())
            texts += QStringList(cell.Texts.begin(), cell.Texts.begin() + 3);
        for (const DayCell &cell : Form->WeekCells())
            texts += QStringList(cell.Texts.begin(), cell.Texts.begin() + 3);
        return texts;
    }

    QTemporaryDir Dir;
    std::unique_ptr<TLorvaneForm> Form;
    QToolButton *Next = nullptr;
    QToolButton *Before = nullptr;
    PaintCounter Painted;
};

// The schedules of the months the walk shows and every anniversary.
QStringList VisibleLines(const QStringList &lines)
{
    QStringList visible;
    for (const QString &line : lines) {
        const int category = EntryCategoryOf(line);
        const int month = NumberInLine(line, 2, 6, 0);
        if (category == kAnniversaryCategory
            || (month >= kFirstVisibleMonth && month <= kLastVisibleMonth))
            visible.append(line);
    }
    return visible;
}

void WalkWeeks(benchmark::State &state, Window *window)
{
    int64_t iteration = 0;
    for (auto _ : state)
        window->Step(iteration++);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    QApplication::setFont(DefaultApplicationFont());

    const QStringList lines = GenerateEntryLines(kEntries);
    const QStringList visible = VisibleLines(lines);
    Window all(lines);
    Window shown(visible);
    std::printf("data files: %d notes, and the %lld notes of the walk's months\n", kEntries,
                static_cast<long long>(visible.size()));
    // Both windows must show the same notes at every step, or the comparison is unfair.
    for (int64_t step = 0; step < 2 * kWalkWeeks; ++step) {
        all.Step(step);
        shown.Step(step);
        if (all.ShownTexts() != shown.ShownTexts()) {
            std::fprintf(stderr, "the windows differ at step %lld\n", static_cast<long long>(step));
            return 1;
        }
    }

    // The two windows walk in turns, five times each, so that the machine's changing load
    // falls on both alike.
    for (int turn = 0; turn < 5; ++turn) {
        for (auto [name, window] : { std::pair { "BM_WeekChange100k", &all },
                                     std::pair { "BM_WeekChangeVisibleOnly", &shown } })
            benchmark::RegisterBenchmark(name, WalkWeeks, window)
                ->Iterations(2 * kWalkWeeks)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const char *all100k = "BM_WeekChange100k";
    const char *visibleOnly = "BM_WeekChangeVisibleOnly";
    std::printf("\nratios of medians of 5, one run                        now    goal\n");
    std::printf("  week change at 100k / the walk's notes only       %6.2fx  <= 1.2x\n",
                reporter.Ratio(all100k, visibleOnly));
    std::printf("    the same in CPU time                            %6.2fx\n",
                reporter.CpuRatio(all100k, visibleOnly));
    benchmark::Shutdown();
    return 0;
}
