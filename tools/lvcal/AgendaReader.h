// Reads the notes of a date range from a data file without loading the whole file: the
// sorted file is searched by its keys and only the lines in range are decoded. A file that is
// not in order (edited by hand or by another program) is read in full instead, so no note is
// missed. The file is only read, never written.
#pragma once

#include "AgendaNote.h"

#include <QList>
#include <QString>

#include <optional>

struct AgendaRead
{
    QList<AgendaNote> Notes; // by date, then category; only the first line of a key counts
    QString Error; // empty, or what went wrong, in Japanese
};

AgendaRead ReadAgenda(const QString &path, QDate from, QDate to);
