#include "PdfMode.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// lvcal-pdf reads the whole command line itself, --pdf FILE included, wherever it stands.
int RunPdf(QStringList)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(u"lvcal-pdf"_s);
    // Its output and messages go straight to ours.
    const int code = QProcess::execute(program, QCoreApplication::arguments().mid(1));
    if (code >= 0)
        return code;
    WriteError(code == -2 ? u"PDF を書き出すプログラム「%1」を起動できません。"_s.arg(
                   QDir::toNativeSeparators(program))
                          : u"PDF を書き出すプログラムが異常終了しました。"_s);
    return kExitFileError;
}

} // namespace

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
