// lvcal: the calendar's holidays, almanac line and moon on the command line, and the notes
// of a data file. Each mode lives in its own file; the first row of kModes whose option is
// among the arguments runs, so a mode that takes another's option as a modifier comes first.
#include "CommandLine.h"
#include "IcsMode.h"
#include "MonthMode.h"
#include "NotesMode.h"
#include "PdfMode.h"
#include "TsvMode.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const LvcalMode *const kModes[] = {
    &kPdfMode, &kNotesMode, &kTsvMode, &kIcsMode, &kMonthMode,
};

QByteArray Usage()
{
    // The plain calendar first, as the simplest use.
    QByteArray text = QByteArray("使い方:\n") + kMonthMode.Synopsis;
    for (const LvcalMode *mode : kModes) {
        if (mode != &kMonthMode)
            text += mode->Synopsis;
    }
    text += "  lvcal --help              この説明を表示します\n";
    text += QByteArray("\n") + kMonthMode.Details;
    for (const LvcalMode *mode : kModes) {
        if (mode != &kMonthMode && *mode->Details)
            text += QByteArray("\n") + mode->Details;
    }
    text += "\n終了コード: 0 正常、1 データファイルを読めない、2 引数の誤り。\n";
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.contains(u"--help"_s) || args.contains(u"-h"_s)) {
        Write(Usage());
        return 0;
    }
    for (const LvcalMode *mode : kModes) {
        const QString option = QString::fromUtf16(mode->Option);
        if (option.isEmpty() || args.removeAll(option) > 0)
            return mode->Run(args);
    }
    return 0;
}
