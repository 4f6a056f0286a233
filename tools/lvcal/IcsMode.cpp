#include "IcsMode.h"

#include "AlmanacCalendar.h"
#include "CommandLine.h"
#include "DayReport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

int RunIcs(QStringList args)
{
    AlmanacParts parts;
    const bool all = args.removeAll(u"--all"_s) > 0;
    parts.Rokuyo = args.removeAll(u"--rokuyo"_s) > 0 || all;
    parts.Terms = args.removeAll(u"--sekki"_s) > 0 || all;
    parts.LunarDate = args.removeAll(u"--kyureki"_s) > 0 || all;
    parts.MoonPhases = args.removeAll(u"--moon"_s) > 0 || all;
    for (const QString &arg : std::as_const(args)) {
        if (arg.startsWith(u'-'))
            return UsageError(u"--ics には使えないオプション「%1」です。"_s.arg(arg));
    }
    if (args.size() != 2)
        return UsageError(u"--ics には開始日と終了日の二つ (YYYY-MM-DD) を指定してください。"_s);
    const std::optional<QDate> from = ParseDay(args[0]);
    const std::optional<QDate> to = ParseDay(args[1]);
    if (!from)
        return UsageError(
            u"開始日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[0]));
    if (!to)
        return UsageError(
            u"終了日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[1]));
    if (*from > *to)
        return UsageError(u"開始日が終了日より後になっています。"_s);

    KoyomiUnit koyomi(QCoreApplication::applicationDirPath());
    if (parts.Rokuyo || parts.Terms || parts.LunarDate)
        ReportLibraryError(koyomi);
    Write(AlmanacCalendar(koyomi, *from, *to, parts));
    return 0;
}

} // namespace

const LvcalMode kIcsMode {
    u"--ics",
    RunIcs,
    "  lvcal --ics FROM TO [--rokuyo] [--sekki] [--kyureki] [--moon] [--all]\n"
    "                            FROM から TO までの祝日と暦を iCalendar 形式で出力します\n",
    "--ics の出力 (UTF-8、RFC 5545。他の予定表ソフトで読み込み・購読できます):\n"
    "  祝日は常に、ほかは指定したものを、それぞれ別のカテゴリーの予定として出力します\n"
    "  --rokuyo 六曜、--sekki 二十四節気と雑節、--kyureki 旧暦の日付 (1975年から2050年まで)\n"
    "  --moon 新月・上弦・満月・下弦 (日本時間の時刻、分単位)、--all そのすべて\n"
    "  月相は時刻のある予定、ほかは終日の予定です\n",
};
