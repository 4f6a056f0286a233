/*
 * Converts the command-line text that the modes share and carries their messages to standard
 * error. ParseDay and ParseMonth stay silent and return nullopt for bad text, so the caller words
 * the message; ParseDayRange reports through UsageError itself, and its caller only has to return
 * kExitUsage. RunHelperProgram passes a whole run on to another program and waits for its exit
 * code.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

void Write(const QByteArray &bytes, FILE *stream)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void WriteError(const QString &message)
{
    Write((u"lvcal: "_s + message + u'\n').toUtf8(), stderr);
}

int UsageError(const QString &message)
{
    WriteError(message + u"\n詳しくは lvcal --help を見てください。"_s);
    return kExitUsage;
}

// Equal dates pass and give a range of one day. When both dates are bad, only the first is
// reported.
std::optional<DayRange> ParseDayRange(const QStringList &args, const QString &option)
{
    if (args.size() != 2) {
        UsageError(u"%1 には開始日と終了日の二つ (YYYY-MM-DD) を指定してください。"_s.arg(option));
        return std::nullopt;
    }
    const std::optional<QDate> from = ParseDay(args[0]);
    const std::optional<QDate> to = ParseDay(args[1]);
    if (!from) {
        UsageError(u"開始日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[0]));
        return std::nullopt;
    }
    if (!to) {
        UsageError(u"終了日「%1」は YYYY-MM-DD の形の正しい日付ではありません。"_s.arg(args[1]));
        return std::nullopt;
    }
    if (*from > *to) {
        UsageError(u"開始日が終了日より後になっています。"_s);
        return std::nullopt;
    }
    return DayRange { *from, *to };
}

namespace {

// The number written by text[from, from + length) in ASCII digits, -1 for anything else.
// By hand rather than by a regular expression, whose compilation costs the agenda more than
// its own work.
int DigitsAt(const QString &text, qsizetype from, qsizetype length)
{
    // The loop does not compare i with the text's size, so callers check the size first. They ask
    // for at most four digits, which keeps the value far from overflow.
    int value = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

std::optional<QDate> ParseDay(const QString &text)
{
    // The size is tested first so that text[4] and text[7] exist.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const int year = DigitsAt(text, 0, 4);
    const int month = DigitsAt(text, 5, 2);
    const int day = DigitsAt(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    // Digits alone do not make a date: "2025-02-30" gets this far and is turned down by isValid,
    // as is year 0000, which QDate does not have.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> ParseMonth(const QString &text)
{
    if (text.size() != 7 || text[4] != u'-')
        return std::nullopt;
    const int year = DigitsAt(text, 0, 4);
    const int month = DigitsAt(text, 5, 2);
    if (year < 0 || month < 0)
        return std::nullopt;
    const QDate date(year, month, 1);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

void ReportLibraryError(const KoyomiUnit &koyomi)
{
    if (!koyomi.Ready)
        WriteError(koyomi.LoadError + u" (旧暦の欄は空になります)"_s);
}

int RunHelperProgram(const QString &name, const QString &task)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    QString program = folder.filePath(name);
    // A helper beside lvcal wins. The second path is not tested, so a helper missing there too
    // shows up as -2 from execute.
    if (!QFileInfo(program).isExecutable())
        program = QDir::cleanPath(folder.filePath(u"" LV_HELPERS_FROM_BINDIR "/"_s + name));
    // mid(1) drops lvcal's own name, because execute supplies the program name itself.
    const int code = QProcess::execute(program, QCoreApplication::arguments().mid(1));
    if (code >= 0)
        return code;
    // QProcess::execute returns -2 when the program cannot be started and -1 when it crashed, so
    // neither can be mistaken for an exit code of the helper.
    WriteError(code == -2 ? u"%1プログラム「%2」を起動できません。"_s.arg(
                   task, QDir::toNativeSeparators(program))
                          : u"%1プログラムが異常終了しました。"_s.arg(task));
    return kExitFileError;
}
