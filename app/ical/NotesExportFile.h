// "iCalendarに書き出し..." after the save dialog: the notes written to a calendar file.
#pragma once

#include "CalendarCodec.h"

// Writes the calendar to the path (never a half-written file). Returns the number of
// events, or -1 after telling the user.
int ExportNotesToFile(const QStringList &lines, const NotesExportOptions &options,
                      const QString &path, const CalendarCodec &codec);
