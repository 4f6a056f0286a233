// lvcal's agenda, which searches a sorted data file by its bytes and decodes only the lines
// in range, against the program's own reading of the same file: the same files refused, and
// the same notes on every day of the range.
#include "AgendaReader.h"
#include "DayText.h"
#include "EntryList.h"
#include "EntryStore.h"
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    InitFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QDate from = QDate(2024, 1, 1).addDays(input.ConsumeIntegralInRange(0, 400));
    const QDate to = from.addDays(input.ConsumeIntegralInRange(0, 40));
    const std::string file = input.ConsumeRemainingBytesAsString();
    const QString path = WriteScratchFile(
        u"LV_DATA.TXT"_s, QByteArray(file.data(), static_cast<qsizetype>(file.size())));

    const AgendaRead agenda = ReadAgenda(path, from, to);
    EntryStore store;
    store.SetDataFile(path);
    const bool loaded = store.LoadEntryFile();
    FuzzCheck(agenda.Error.isEmpty() == loaded, "lvcal refuses the files the program refuses");
    if (!loaded)
        return 0;
    QList<AgendaNote> shown;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        for (const int category :
             { kSchedule1Category, kSchedule2Category, kAnniversaryCategory }) {
            const int year = category == kAnniversaryCategory ? 0 : day.year();
            const QString text
                = GetDayText(category, year, day.month(), day.day(), store.Entries());
            if (!text.isEmpty())
                shown.append({ day, category, text });
        }
    }
    FuzzCheck(agenda.Notes.size() == shown.size(), "lvcal lists the notes the program shows");
    for (qsizetype i = 0; i < shown.size(); ++i) {
        FuzzCheck(agenda.Notes[i].Date == shown[i].Date
                      && agenda.Notes[i].Category == shown[i].Category
                      && agenda.Notes[i].Text == shown[i].Text,
                  "each note as the program shows it");
    }
    return 0;
}
