#include "TsvMode.h"

#include "CommandLine.h"
#include "DayReport.h"
#include "OrderedChunks.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Days a worker takes at a time: small enough to share a few years out among the threads,
// large enough that handing over a chunk (which wakes threads) costs nothing beside it: with
// 32 days the hand-overs took a quarter of the time of 1975 … 2050.
constexpr qsizetype kChunkDays = 128;

int RunTsv(QStringList args)
{
    const std::optional<DayRange> range = ParseDayRange(args, u"--tsv"_s);
    if (!range)
        return kExitUsage;

    KoyomiUnit koyomi(QCoreApplication::applicationDirPath());
    ReportLibraryError(koyomi);
    DayReport report(koyomi);
    // The moon's columns take nearly all the time and depend on nothing but the date: worker
    // threads compute them ahead while this thread adds the calendar's columns (the almanac
    // library keeps state of its own) and writes the lines in order.
    const QDate first = range->From;
    const qint64 dayCount = first.daysTo(range->To) + 1;
    OrderedChunks moon(dayCount, kChunkDays,
                       [first](qsizetype offset) { return MoonColumns(first.addDays(offset)); });
    for (qsizetype chunk = 0; chunk < moon.ChunkCount(); ++chunk) {
        const qsizetype chunkStart = chunk * kChunkDays;
        const qsizetype chunkEnd = std::min(chunkStart + kChunkDays, dayCount);
        // This thread's share first, so that it overlaps the workers'.
        std::vector<QByteArray> lines;
        lines.reserve(static_cast<size_t>(chunkEnd - chunkStart));
        for (qsizetype offset = chunkStart; offset < chunkEnd; ++offset)
            lines.push_back(report.CalendarColumns(first.addDays(offset)));
        const std::vector<QByteArray> moonColumns = moon.Take(chunk);
        QByteArray out;
        for (size_t i = 0; i < lines.size(); ++i) {
            out += lines[i];
            out += '\t';
            out += moonColumns[i];
            out += '\n';
        }
        Write(out);
    }
    return 0;
}

} // namespace

const LvcalMode kTsvMode {
    u"--tsv",
    RunTsv,
    "  lvcal --tsv FROM TO       FROM から TO まで (YYYY-MM-DD) "
    "の一日一行をタブ区切りで出力します\n",
    "--tsv の列 (UTF-8、見出し行なし):\n"
    "  1 日付 (yyyy-mm-dd)\n"
    "  2 曜日 (1 日曜 … 7 土曜)\n"
    "  3 祝日名 (祝日でなければ空)\n"
    "  4 旧暦の行 (1975年から2050年まで。それ以外は空)\n"
    "  5 月齢、6 位相 (0 新月, 0.25 上弦, 0.5 満月, 0.75 下弦)、7 輝面比: 21時の値、小数6桁\n"
    "  8 この日より後の次の満月、9 次の新月: \"yyyy-mm-dd hh:mm\" (日本時間、30分を加えた時刻)\n",
};
