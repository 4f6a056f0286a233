/*
 * Collects the trimmed, non-empty notes of the chosen categories in category order.
 */
#include "DayNotes.h"

#include "PaperColors.h"
#include "PrintDay.h"
#include "PrintOptions.h"

using namespace Qt::StringLiterals;

QList<NoteRun> DayNoteRuns(const PrintDay &day, const PrintOptions &options,
                           const PaperColors &paper, bool withNames)
{
    QList<NoteRun> runs;
    for (size_t category = 0; category < day.Notes.size(); ++category) {
        const QString text = day.Notes[category].trimmed();
        if (!options.Choices.Categories[category] || text.isEmpty())
            continue;
        // One index picks the note, choice, name, mark and colours, so these must share one
        // category order and cover every entry of day.Notes.
        const QString mark = withNames ? u"［"_s + options.CategoryNames[category] + u"］"_s
                                       : options.Marks[category];
        runs.append({ mark, paper.Marks[category], text, paper.Notes[category] });
    }
    return runs;
}
