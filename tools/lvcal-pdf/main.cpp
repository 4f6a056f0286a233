// lvcal-pdf: the PDF mode of lvcal (lvcal --pdf runs it with its whole command line), kept
// apart so that lvcal itself loads no GUI library. Paints offscreen: no display is needed.
#include "EntryList.h"
#include "InfoList.h"
#include "Koyomi.h"
#include "PdfArguments.h"
#include "PrintDay.h"
#include "PrintPages.h"
#include "ProgramFonts.h"
#include "ProgramLocation.h"
#include "SettingsKeys.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void Write(const QString &text, FILE *stream)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

int Fail(const QString &message, int code)
{
    Write(u"lvcal: "_s + message + u'\n', stderr);
    return code;
}

// The data file's lines, or the message why they cannot be read.
std::variant<EntryList, QString> LoadEntries(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        return u"データファイル「%1」が見つかりません。"_s.arg(shown);
    std::optional<QStringList> lines = ReadTextLines(path);
    if (!lines)
        return u"データファイル「%1」を読み込めませんでした。"_s.arg(shown);
    if (!lines->isEmpty() && !IsEntryLineShape(lines->first()))
        return u"「%1」はロルヴァンのデータファイルではありません。"_s.arg(shown);
    EntryList entries;
    entries.Assign(std::move(*lines));
    return entries;
}

int Run(int argc, char **argv)
{
    // A PDF never needs a window system, and a terminal or a script may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const std::variant<PdfRequest, QString> parsed = ParsePdfArguments(args, QDate::currentDate());
    if (const QString *error = std::get_if<QString>(&parsed))
        return Fail(*error + u"\n詳しくは lvcal --help を見てください。"_s, kExitUsage);
    const PdfRequest &request = std::get<PdfRequest>(parsed);

    InstallFontSubstitutes();
    // The user's files as the program finds them; it runs in their folder, so relative
    // names in the settings start there.
    const ProgramLocation location = ProgramLocation::Find(
        QDir(QCoreApplication::applicationDirPath()).filePath(u"Lorvane"_s));
    const QDir userDir(location.UserDir());
    const UsrIniFile settings(location.SettingsPath());
    PrintOptions options = ReadPrintOptions(settings, DefaultApplicationFont());
    options.Choices.Orientation = request.Orientation;
    if (!request.Notes)
        options.Choices.Categories = {};

    EntryList entries;
    InfoList info;
    if (request.Notes) {
        const QString dataFile = !request.DataFile.isEmpty()
            ? request.DataFile
            : userDir.filePath(ReadText(settings, Setting::DataFile, u"LV_DATA.TXT"_s));
        std::variant<EntryList, QString> loaded = LoadEntries(dataFile);
        if (const QString *error = std::get_if<QString>(&loaded))
            return Fail(*error, kExitFailure);
        entries = std::move(std::get<EntryList>(loaded));
        const QString infoFile = ReadText(settings, Setting::ExtInfFile);
        if (!infoFile.isEmpty())
            LoadInfoFile(info, userDir.filePath(infoFile));
    }

    KoyomiUnit koyomi(QCoreApplication::applicationDirPath());
    if (!koyomi.Ready)
        Write(u"lvcal: "_s + koyomi.LoadError + u" (旧暦と六曜は印刷されません)\n"_s, stderr);
    PrintCalendar calendar(koyomi.Ready ? &koyomi : nullptr, request.Notes ? &entries : nullptr,
                           request.Notes ? &info : nullptr, options.MoonHour);
    QString error;
    if (!WritePdf(request.File, request.Pages, options, calendar, &error))
        return Fail(error, kExitFailure);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Whatever escapes (a failed allocation) ends the tool with a line, not with abort().
    try {
        return Run(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "lvcal: %s\n", error.what());
    } catch (...) {
        std::fputs("lvcal: 予期しないエラーで終了しました\n", stderr);
    }
    return kExitFailure;
}
