/*
 * Parses by taking words away. Options with a value go first, then the flags, so whatever is left
 * must be the one month or year; this order keeps an option's value from being mistaken for it.
 * Only then are the pages chosen, by --week, --from, the remaining word or, without any of them,
 * today's month. A failed check returns its message in place of the request.
 */
#include "PdfArguments.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The pattern must capture year and month, and the day if withDay is set; otherwise the 1st is
// used. The pattern checks the shape, QDate the calendar: 2025-13 and 2025-02-30 have the right
// shape but give nullopt.
std::optional<QDate> MatchDate(const QString &text, const QString &pattern, bool withDay)
{
    const QRegularExpression expression(pattern);
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     withDay ? match.captured(3).toInt() : 1);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Takes "--name VALUE" out of args; error when the value is missing.
std::optional<QString> TakeValue(QStringList &args, const QString &name, QString *error)
{
    // Only the first occurrence is taken; a repeated option stays in args and is later refused as
    // unknown.
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return std::nullopt;
    // A following option is not a value, so "--from --notes" is an error instead of swallowing
    // --notes.
    if (at + 1 >= args.size() || args[at + 1].startsWith(u"--"_s)) {
        *error = u"%1 の後に値を指定してください。"_s.arg(name);
        return std::nullopt;
    }
    const QString value = args[at + 1];
    args.remove(at, 2);
    return value;
}

// first is the 1st of a month; 2025-11 with a count of 3 gives November, December and January
// 2026.
QList<PageRequest> MonthPages(QDate first, int count)
{
    QList<PageRequest> pages;
    for (int i = 0; i < count; ++i)
        pages.append({ PageKind::Month, first.addMonths(i) });
    return pages;
}

} // namespace

std::variant<PdfRequest, QString> ParsePdfArguments(QStringList args, QDate today)
{
    PdfRequest request;
    QString error;
    const std::optional<QString> file = TakeValue(args, u"--pdf"_s, &error);
    const std::optional<QString> from = TakeValue(args, u"--from"_s, &error);
    const std::optional<QString> months = TakeValue(args, u"--months"_s, &error);
    const std::optional<QString> week = TakeValue(args, u"--week"_s, &error);
    const std::optional<QString> data = TakeValue(args, u"--data"_s, &error);
    // nullopt also means an absent option, so only the message tells of a missing value; of
    // several messages the last one stands.
    if (!error.isEmpty())
        return error;
    if (!file || file->isEmpty())
        return u"--pdf の後に書き出す PDF ファイルの名前を指定してください。"_s;
    request.File = *file;
    request.Notes = args.removeAll(u"--notes"_s) > 0;
    if (args.removeAll(u"--landscape"_s) > 0)
        request.Orientation = QPageLayout::Landscape;
    if (data)
        request.DataFile = *data;
    for (const QString &arg : std::as_const(args)) {
        if (arg.startsWith(u'-'))
            return u"不明なオプション「%1」です。"_s.arg(arg);
    }
    if (args.size() > 1)
        return u"引数が多すぎます。"_s;

    int count = 1;
    if (months) {
        bool ok = false;
        count = months->toInt(&ok);
        if (!ok || count < 1 || count > kMaxPdfMonths)
            return u"--months には 1 から %1 までの数を指定してください。"_s.arg(kMaxPdfMonths);
    }
    const int choices = int(from.has_value()) + int(week.has_value()) + int(!args.isEmpty());
    if (choices > 1)
        return u"月・年、--from、--week はどれか一つだけ指定してください。"_s;

    if (week) {
        const std::optional<QDate> day
            = MatchDate(*week, u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s, true);
        if (!day)
            return u"「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(*week);
        request.Pages.append({ PageKind::Week, *day });
        return request;
    }
    if (from) {
        const std::optional<QDate> month = MatchDate(*from, u"^([0-9]{4})-([0-9]{2})$"_s, false);
        if (!month)
            return u"「%1」は YYYY-MM の形の正しい月ではありません。"_s.arg(*from);
        request.Pages = MonthPages(*month, count);
        return request;
    }
    if (args.isEmpty()) {
        request.Pages = MonthPages(QDate(today.year(), today.month(), 1), count);
        return request;
    }
    // The added month makes a bare year readable: 2025 becomes 2025-01, while 2025-03 becomes
    // 2025-03-01, which fails the pattern and is tried as a month below.
    if (const std::optional<QDate> year
        = MatchDate(args[0] + u"-01"_s, u"^([0-9]{4})-([0-9]{2})$"_s, false);
        year && args[0].size() == 4) {
        if (months)
            return u"年を指定したときは --months は使えません。"_s;
        // Thirteen pages: the year, then its months.
        request.Pages.append({ PageKind::Year, *year });
        request.Pages.append(MonthPages(*year, 12));
        return request;
    }
    const std::optional<QDate> month = MatchDate(args[0], u"^([0-9]{4})-([0-9]{2})$"_s, false);
    if (!month)
        return u"「%1」は YYYY-MM の形の正しい月でも YYYY の形の年でもありません。"_s.arg(args[0]);
    request.Pages = MonthPages(*month, count);
    return request;
}
