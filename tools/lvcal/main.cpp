// lvcal: the calendar's holidays, almanac line and moon on the command line.
#include "DayReport.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <optional>
#include <variant>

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

std::optional<QDate> ParseDay(const QString &text)
{
    static const QRegularExpression pattern(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> ParseMonth(const QString &text)
{
    static const QRegularExpression pattern(u"^([0-9]{4})-([0-9]{2})$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), 1);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// What the command line asks for: one month, or a range of days as TSV.
struct Request
{
    bool Tsv = false;
    QDate From; // the month's first day when not Tsv
    QDate To;
};

// The request, or the message that says what is wrong with the arguments.
std::variant<Request, QString> ParseArguments(QStringList args)
{
    Request request;
    if (args.removeAll(u"--tsv"_s) > 0) {
        request.Tsv = true;
        if (args.size() != 2)
            return u"--tsv には開始日と終了日の二つ (YYYY-MM-DD) を指定してください。"_s;
        const std::optional<QDate> from = ParseDay(args[0]);
        const std::optional<QDate> to = ParseDay(args[1]);
        if (!from)
            return u"開始日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[0]);
        if (!to)
            return u"終了日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[1]);
        if (*from > *to)
            return u"開始日が終了日より後になっています。"_s;
        request.From = *from;
        request.To = *to;
        return request;
    }
    for (const QString &arg : args) {
        if (arg.startsWith(u'-'))
            return u"不明なオプション「%1」です。"_s.arg(arg);
    }
    if (args.size() > 1)
        return u"引数が多すぎます。"_s;
    if (args.isEmpty()) {
        const QDate today = QDate::currentDate();
        request.From = QDate(today.year(), today.month(), 1);
        return request;
    }
    const std::optional<QDate> month = ParseMonth(args[0]);
    if (!month)
        return u"「%1」は YYYY-MM の形の正しい月ではありません。"_s.arg(args[0]);
    request.From = *month;
    return request;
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
    const std::variant<Request, QString> parsed = ParseArguments(args);
    if (const QString *error = std::get_if<QString>(&parsed)) {
        Write((u"lvcal: "_s + *error + u"\n詳しくは lvcal --help を見てください。\n"_s).toUtf8(),
              stderr);
        return kExitUsage;
    }
    const Request &request = std::get<Request>(parsed);

    KoyomiUnit koyomi(QCoreApplication::applicationDirPath());
    if (!koyomi.Ready)
        Write((u"lvcal: "_s + koyomi.LoadError + u" (旧暦の欄は空になります)\n"_s).toUtf8(),
              stderr);
    DayReport report(koyomi);
    if (!request.Tsv) {
        Write(report.MonthListing(request.From.year(), request.From.month()));
        return 0;
    }
    for (QDate day = request.From; day <= request.To; day = day.addDays(1))
        Write(report.TsvLine(day));
    return 0;
}
