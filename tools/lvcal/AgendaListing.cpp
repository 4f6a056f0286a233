/*
 * Both functions make one pass over the notes in the order given and sort nothing. The listing
 * opens up stored line breaks for reading, while the TSV leaves them closed so that a note stays
 * on one line.
 */
#include "AgendaListing.h"

using namespace Qt::StringLiterals;

namespace {

// The week view's tab captions, padded to one width on a terminal (a full-width character
// takes two columns).
const QString kCategoryLabels[] = { u"予定1 "_s, u"予定2 "_s, u"記念日"_s };
const QString kWeekdayNames[] = { u"月"_s, u"火"_s, u"水"_s, u"木"_s, u"金"_s, u"土"_s, u"日"_s };
const QString kContinuation = u"          "_s; // under the text: 2 + 6 + 2 columns

// Unpadded, since the spaces in kCategoryLabels would become part of a TSV field. category must be
// 0 to 2.
const QString &CategoryName(int category)
{
    static const QString kNames[] = { u"予定1"_s, u"予定2"_s, u"記念日"_s };
    return kNames[category];
}

} // namespace

QByteArray AgendaListing(const QList<AgendaNote> &notes)
{
    QString out;
    QDate day;
    for (const AgendaNote &note : notes) {
        // day starts out null, so the first note opens a heading. Notes must come sorted by date:
        // a day that returned later would get a second heading.
        if (note.Date != day) {
            day = note.Date;
            if (!out.isEmpty())
                out += u'\n';
            out += day.toString(u"yyyy-MM-dd"_s) + u" ("_s + kWeekdayNames[day.dayOfWeek() - 1]
                + u")\n"_s;
        }
        const QStringList lines = note.Text.split(u"\\n"_s);
        out += u"  "_s + kCategoryLabels[note.Category] + u"  "_s + lines.first() + u'\n';
        for (qsizetype i = 1; i < lines.size(); ++i)
            out += kContinuation + lines[i] + u'\n';
    }
    return out.toUtf8();
}

QByteArray AgendaTsv(const QList<AgendaNote> &notes)
{
    QString out;
    for (const AgendaNote &note : notes)
        out += note.Date.toString(u"yyyy-MM-dd"_s) + u'\t' + CategoryName(note.Category) + u'\t'
            + note.Text + u'\n';
    return out.toUtf8();
}
