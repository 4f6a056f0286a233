// The agenda as lvcal prints it: a listing by day, or one TSV record a note.
#pragma once

#include "AgendaNote.h"

#include <QByteArray>
#include <QList>

// "2025-02-11 (火)" for each day with notes, then a line a note: "  予定1   text" with a
// stored line break continuing on the next line under the text.
QByteArray AgendaListing(const QList<AgendaNote> &notes);

// "2025-02-11\t予定1\ttext": the text as stored, a line break as backslash and "n".
QByteArray AgendaTsv(const QList<AgendaNote> &notes);
