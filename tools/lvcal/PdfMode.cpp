/*
 * Hands the --pdf mode over to the program lvcal-pdf and returns its exit code. RunPdf leaves its
 * argument list unused, because RunHelperProgram passes on the arguments of the whole process.
 */
#include "PdfMode.h"

#include "CommandLine.h"

using namespace Qt::StringLiterals;

namespace {

// lvcal-pdf reads the whole command line itself, --pdf FILE included, wherever it stands.
int RunPdf(QStringList)
{
    return RunHelperProgram(u"lvcal-pdf"_s, u"PDF を書き出す"_s);
}

} // namespace

// The limits named in this text, such as 1 to 120 for --months, are not checked here: RunPdf
// starts the helper whatever the arguments are.
const LvcalMode kPdfMode {
    u"--pdf",
    RunPdf,
    "  lvcal --pdf FILE [YYYY-MM | YYYY] [オプション]\n"
    "                            暦のページを PDF ファイルに書き出します\n",
    "--pdf のページとオプション (画面がなくても動きます):\n"
    "  YYYY-MM             その月のページ (省略すると今月)\n"
    "  YYYY                その年の年間ページと12か月の月ページ\n"
    "  --from YYYY-MM      この月から --months か月分の月ページ\n"
    "  --months N          月ページの数 (1〜120、既定 1)\n"
    "  --week YYYY-MM-DD   その日を含む週のページ\n"
    "  --landscape         A4 横向き (既定は縦向き)\n"
    "  --notes             予定・記念日などのメモも印刷します\n"
    "  --data FILE         メモを読むデータファイル (既定はロルヴァンのデータファイル)\n"
    "  週の始まり、月の形の時刻、配色、フォント、印刷する分類はロルヴァンの設定に従います。\n"
    "  ファイルを書き込めないとき、データファイルを読めないときは終了コード 1 です。\n",
};
