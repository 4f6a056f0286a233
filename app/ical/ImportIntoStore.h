// Adding imported note lines to the entry store, joined to a day's text as a merge joins
// two notes of one day, and without repeating what the day already says.
#pragma once

#include "CalendarCodec.h"
#include "EntryList.h"

#include <QString>

#include <optional>

struct ImportCounts
{
    int Added = 0;
    int Skipped = 0; // already in the day's text (or twice in the file)
};

// Adds each note (in the order: day, all-day lines, timed lines by their start) to the end
// of its day's text, separated by the stored line break; a note whose lines the day's text
// already holds, in a row, is skipped. Sets nothing else: the caller marks the store
// modified when something was added.
ImportCounts AddImportedNotes(EntryList &list, std::vector<ImportedNote> notes);

// The report after an import: how many lines were added and skipped, and how many events
// could not be read.
QString ImportReportText(const ImportCounts &counts, int unreadable);

struct ImportResult
{
    ImportCounts Counts;
    int Unreadable = 0;
};

// "iCalendarから読み込み..." after its dialogs: reads the file and adds its notes. Nullopt,
// with the store unchanged, after a warning that says why the file cannot be read.
std::optional<ImportResult> ImportCalendarFile(const QString &path,
                                               const CalendarImportOptions &options,
                                               EntryList &list, const CalendarCodec &codec);
