/*
 * Turns an optional month argument into that month's first day and prints its listing. The
 * arguments are checked before the KoyomiUnit is built, so a usage error ends the run early. A
 * library that is not ready brings only a message: the listing is still written and the exit code
 * stays 0.
 */
#include "MonthMode.h"

#include "CommandLine.h"
#include "DayReport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

int RunMonth(QStringList args)
{
    for (const QString &arg : args) {
        // Tested before the count and the month form, so a mistyped option is named as such.
        if (arg.startsWith(u'-'))
            return UsageError(u"不明なオプション「%1」です。"_s.arg(arg));
    }
    if (args.size() > 1)
        return UsageError(u"引数が多すぎます。"_s);
    QDate first;
    if (args.isEmpty()) {
        const QDate today = QDate::currentDate();
        first = QDate(today.year(), today.month(), 1);
    } else {
        const std::optional<QDate> month = ParseMonth(args[0]);
        if (!month)
            return UsageError(u"「%1」は YYYY-MM の形の正しい月ではありません。"_s.arg(args[0]));
        first = *month;
    }
    KoyomiUnit koyomi(QCoreApplication::applicationDirPath());
    ReportLibraryError(koyomi);
    DayReport report(koyomi);
    Write(report.MonthListing(first.year(), first.month()));
    return 0;
}

} // namespace

const LvcalMode kMonthMode {
    u"",
    RunMonth,
    "  lvcal                     今月の暦を表示します\n"
    "  lvcal YYYY-MM             指定した月の暦を表示します (例: lvcal 2025-02)\n",
    "月の表示は、日付と曜日、祝日、旧暦の行 (旧暦・干支・六曜・節気・雑節)、21時の月齢です。\n",
};
