// Reading any bytes as a calendar: a refusal or notes that fit the range and the data
// file's form, and a second import of the same notes adds nothing.
#include "CalendarImport.h"
#include "FuzzSupport.h"
#include "ImportIntoStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    InitFuzzEnvironment();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const CalendarImportOptions options { QDate(2024, 3, 1), QDate(2024, 3, 31), 1, size % 2 == 0 };
    const CalendarReading reading = ReadCalendar(bytes, options);
    if (!reading.Error.isEmpty()) {
        FuzzCheck(reading.Notes.empty(), "a refused file gives no notes");
        return 0;
    }
    for (const ImportedNote &note : reading.Notes) {
        FuzzCheck(!note.Text.isEmpty(), "every note has a text");
        FuzzCheck(!note.Text.contains(u'\n') && !note.Text.contains(u'\r'),
                  "line breaks are stored as the escape");
        if (note.Year == 0) {
            FuzzCheck(note.Category == 2, "only anniversaries have no year");
            continue;
        }
        const QDate date(note.Year, note.Month, note.Day);
        FuzzCheck(date >= options.From && date <= options.To, "notes lie in the range");
    }
    EntryList list;
    AddImportedNotes(list, reading.Notes);
    const QStringList first = list.Lines();
    const ImportCounts again = AddImportedNotes(list, reading.Notes);
    FuzzCheck(again.Added == 0 && list.Lines() == first, "a second import adds nothing");
    return 0;
}
