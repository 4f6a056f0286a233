// lvcal: the calendar's holidays, almanac line and moon on the command line.
#include "DayReport.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kExitUsage = 2;

const char kUsage[] = R"(使い方:
  lvcal                     今月の暦を表示します
  lvcal YYYY-MM             指定した月の暦を表示します (例: lvcal 2025-02)
  lvcal --tsv FROM TO       FROM から TO まで (YYYY-MM-DD) の一日一行をタブ区切りで出力します
  lvcal --help              この説明を表示します

月の表示は、日付と曜日、祝日、旧暦の行 (旧暦・干支・六曜・節気・雑節)、21時の月齢です。

--tsv の列 (UTF-8、見出し行なし):
  1 日付 (yyyy-mm-dd)
  2 曜日 (1 日曜 … 7 土曜)
  3 祝日名 (祝日でなければ空)
  4 旧暦の行 (1975年から2050年まで。それ以外は空)
  5 月齢、6 位相 (0 新月, 0.25 上弦, 0.5 満月, 0.75 下弦)、7 輝面比: 21時の値、小数6桁
  8 この日より後の次の満月、9 次の新月: "yyyy-mm-dd hh:mm" (日本時間、30分を加えた時刻)

終了コード: 0 正常、2 引数の誤り。
)";

void Write(const QByteArray &bytes, FILE *stream = stdout)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

int UsageError(const QString &message)
{
    Write((u"lvcal: "_s + message + u"\n詳しくは lvcal --help を見てください。\n"_s).toUtf8(),
          stderr);
    return kExitUsage;
}

std::optional<QDate> ParseDay(const QString &text)
{
    static const QRegularExpression pattern(u"^(\\d{4})-(\\d{2})-(\\d{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> ParseMonth(const QString &text)
{
    static const QRegularExpression pattern(u"^(\\d{4})-(\\d{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), 1);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        Write(kUsage);
        return 0;
    }

    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QDate> month;
    if (!args.isEmpty() && args.first() == u"--tsv") {
        if (args.size() != 3)
            return UsageError(
                u"--tsv には開始日と終了日の二つ (YYYY-MM-DD) を指定してください。"_s);
        from = ParseDay(args[1]);
        to = ParseDay(args[2]);
        if (!from)
            return UsageError(
                u"開始日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[1]));
        if (!to)
            return UsageError(
                u"終了日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[2]));
        if (*from > *to)
            return UsageError(u"開始日が終了日より後になっています。"_s);
    } else if (const auto option = std::find_if(
                   args.begin(), args.end(), [](const QString &a) { return a.startsWith(u'-'); });
               option != args.end()) {
        return UsageError(u"不明なオプション「%1」です。"_s.arg(*option));
    } else if (args.size() == 1) {
        month = ParseMonth(args.first());
        if (!month)
            return UsageError(
                u"「%1」は YYYY-MM の形の正しい月ではありません。"_s.arg(args.first()));
    } else if (args.size() > 1) {
        return UsageError(u"引数が多すぎます。"_s);
    } else {
        month = QDate::currentDate();
    }

    KoyomiUnit koyomi(QCoreApplication::applicationDirPath());
    if (!koyomi.Ready)
        Write((u"lvcal: "_s + koyomi.LoadError + u" (旧暦の欄は空になります)\n"_s).toUtf8(),
              stderr);
    DayReport report(koyomi);

    if (month) {
        Write(report.MonthListing(month->year(), month->month()));
        return 0;
    }
    for (QDate day = *from; day <= *to; day = day.addDays(1))
        Write(report.TsvLine(day));
    return 0;
}
