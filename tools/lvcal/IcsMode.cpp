#include "IcsMode.h"

#include "CommandLine.h"

using namespace Qt::StringLiterals;

namespace {

// The export runs in a program of its own, so that only it loads the iCalendar library.
int RunIcs(QStringList)
{
    return RunHelperProgram(u"lvcal-ics"_s, u"iCalendar を書き出す"_s);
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
