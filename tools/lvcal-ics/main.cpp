// lvcal --ics, the almanac as an iCalendar file: lvcal runs this program with its own
// arguments, so that only this mode loads the iCalendar library.
#include "AlmanacCalendar.h"
#include "CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// lvcal's folder, from which the almanac library is found: this one in the build tree, the
// folder of commands when installed among the helper programs.
QString LvcalFolder()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(folder.filePath(u"lvcal"_s)))
        return folder.path();
    return QDir::cleanPath(folder.filePath(QStringLiteral(LV_BINDIR_FROM_HELPERS)));
}

int RunIcs(QStringList args)
{
    args.removeAll(u"--ics"_s);
    AlmanacSelection parts;
    const bool all = args.removeAll(u"--all"_s) > 0;
    parts.Rokuyo = args.removeAll(u"--rokuyo"_s) > 0 || all;
    parts.Terms = args.removeAll(u"--sekki"_s) > 0 || all;
    parts.LunarDate = args.removeAll(u"--kyureki"_s) > 0 || all;
    parts.MoonPhases = args.removeAll(u"--moon"_s) > 0 || all;
    for (const QString &arg : std::as_const(args)) {
        if (arg.startsWith(u'-'))
            return UsageError(u"--ics には使えないオプション「%1」です。"_s.arg(arg));
    }
    const std::optional<DayRange> range = ParseDayRange(args, u"--ics"_s);
    if (!range)
        return kExitUsage;

    KoyomiUnit koyomi(LvcalFolder());
    if (parts.Rokuyo || parts.Terms || parts.LunarDate)
        ReportLibraryError(koyomi);
    Write(AlmanacCalendar(koyomi, range->From, range->To, parts));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return RunIcs(app.arguments().mid(1));
}
