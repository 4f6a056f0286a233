/*
 * Turns note lines into calendar text through the codec the caller passes in, then writes that
 * text to disk.
 */
#include "NotesExportFile.h"

#include "TextFile.h"
#include "Userfunc.h"

using namespace Qt::StringLiterals;

int ExportNotesToFile(const QStringList &lines, const NotesExportOptions &options,
                      const QString &path, const CalendarCodec &codec)
{
    const ExportedCalendar calendar = codec.Export(lines, options);
    // A failed write gives -1, so 0 still means a file written without events.
    if (!WriteFileAtomically(path, calendar.Text)) {
        ShowErrorMessage(u" [%1] の保存に失敗しました"_s.arg(path));
        return -1;
    }
    return calendar.Events;
}
