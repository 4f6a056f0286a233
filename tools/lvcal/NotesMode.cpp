/*
 * Prints the notes of a date range as a listing or as TSV. ParseNotesArguments turns the arguments
 * into either a NotesRequest or an error text; RunNotes then settles the data file, has ReadAgenda
 * read the range and writes the formatted notes. Bad arguments end with kExitUsage and a failed
 * read with kExitFileError, in both cases before anything goes to standard output.
 */
#include "NotesMode.h"

#include "AgendaListing.h"
#include "AgendaReader.h"
#include "CommandLine.h"
#include "ProgramDataFile.h"

#include <QCoreApplication>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Limits --days only; a range given by its TO date is not held to it.
constexpr int kMaxDays = 100000;

struct NotesRequest
{
    QDate From;
    QDate To;
    bool Tsv = false;
    QString DataFile; // empty: the program's
};

// Takes "--name VALUE" out of args; nullopt when absent, an empty text when the value is.
std::optional<QString> TakeOption(QStringList &args, const QString &name)
{
    // Only the first occurrence is taken. A repeated option stays in args and is then refused as
    // unknown because of its dash.
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return std::nullopt;
    // As the last argument the option has no value: it alone is removed and the text returned is
    // empty. --data tests for that itself, and for --days toInt fails on it.
    const QString value = at + 1 < args.size() ? args[at + 1] : QString();
    args.remove(at, at + 1 < args.size() ? 2 : 1);
    return value;
}

std::variant<NotesRequest, QString> ParseNotesArguments(QStringList args)
{
    NotesRequest request;
    request.Tsv = args.removeAll(u"--tsv"_s) > 0;
    if (const std::optional<QString> data = TakeOption(args, u"--data"_s)) {
        if (data->isEmpty())
            return u"--data にはデータファイルを指定してください。"_s;
        request.DataFile = *data;
    }
    const std::optional<QString> days = TakeOption(args, u"--days"_s);
    // The known options are out of args by now, so whatever still starts with a dash is unknown
    // and the rest can only be FROM and TO.
    for (const QString &arg : args) {
        if (arg.startsWith(u'-'))
            return u"不明なオプション「%1」です。"_s.arg(arg);
    }
    if (args.size() > 2)
        return u"引数が多すぎます。"_s;

    request.From = QDate::currentDate();
    if (!args.isEmpty()) {
        const std::optional<QDate> from = ParseDay(args[0]);
        if (!from)
            return u"開始日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[0]);
        request.From = *from;
    }
    // Set before TO and --days are looked at, so that without either the range is the single day
    // FROM.
    request.To = request.From;
    if (args.size() == 2) {
        if (days)
            return u"終了日と --days は一緒に指定できません。"_s;
        const std::optional<QDate> to = ParseDay(args[1]);
        if (!to)
            return u"終了日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[1]);
        if (*to < request.From)
            return u"開始日が終了日より後になっています。"_s;
        request.To = *to;
    } else if (days) {
        bool ok = false;
        const int count = days->toInt(&ok);
        if (!ok || count < 1 || count > kMaxDays)
            return u"--days には 1 から %1 までの日数を指定してください。"_s.arg(kMaxDays);
        // FROM counts as the first day, hence the 1 taken off: 2025-02-06 with --days 7 ends on
        // 2025-02-12.
        request.To = request.From.addDays(count - 1);
    }
    return request;
}

int RunNotes(QStringList args)
{
    const std::variant<NotesRequest, QString> parsed = ParseNotesArguments(std::move(args));
    if (const QString *error = std::get_if<QString>(&parsed))
        return UsageError(*error);
    const NotesRequest &request = std::get<NotesRequest>(parsed);

    // The program's settings are consulted only when --data was not given.
    const QString path = request.DataFile.isEmpty()
        ? ProgramDataFile(QCoreApplication::applicationDirPath())
        : request.DataFile;
    const AgendaRead read = ReadAgenda(path, request.From, request.To);
    if (!read.Error.isEmpty()) {
        WriteError(read.Error);
        return kExitFileError;
    }
    Write(request.Tsv ? AgendaTsv(read.Notes) : AgendaListing(read.Notes));
    return 0;
}

} // namespace

const LvcalMode kNotesMode {
    u"--notes",
    RunNotes,
    "  lvcal --notes [FROM [TO]] FROM から TO まで (YYYY-MM-DD) の予定と記念日を表示します\n"
    "                            (FROM の省略時は今日、TO の省略時は FROM の一日だけ)\n"
    "        [--days N]          FROM から N 日間 (TO の代わりに)\n"
    "        [--tsv]             一件一行のタブ区切りで出力します\n"
    "        [--data FILE]       このデータファイルを読みます\n"
    "                            (省略時は本体の設定のデータファイル)\n",
    "--notes の出力: 予定のある日ごとに日付と曜日、続いて予定1・予定2・記念日を一件ずつ。\n"
    "記念日は毎年同じ月日に表示します (2月29日の記念日はうるう年だけ)。\n"
    "データファイルは読むだけで、書き換えません。\n"
    "--notes --tsv の列 (UTF-8、見出し行なし):\n"
    "  1 日付 (yyyy-mm-dd)、2 分類 (予定1・予定2・記念日)、\n"
    "  3 内容 (データファイルのとおり、改行は \\n の二文字)\n",
};
