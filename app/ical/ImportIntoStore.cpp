#include "ImportIntoStore.h"

#include "DayText.h"
#include "Userfunc.h"

#include <QFile>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString kStoredBreak = u"\\n"_s;

// True when the note's lines stand in the day's lines one after another.
bool HoldsLines(const QStringList &dayLines, const QStringList &noteLines)
{
    if (noteLines.size() > dayLines.size())
        return false;
    for (qsizetype i = 0; i + noteLines.size() <= dayLines.size(); ++i) {
        if (std::equal(noteLines.begin(), noteLines.end(), dayLines.begin() + i))
            return true;
    }
    return false;
}

} // namespace

ImportCounts AddImportedNotes(EntryList &list, std::vector<ImportedNote> notes)
{
    std::stable_sort(notes.begin(), notes.end(), [](const ImportedNote &a, const ImportedNote &b) {
        return std::tie(a.Category, a.Year, a.Month, a.Day, a.Minute)
            < std::tie(b.Category, b.Year, b.Month, b.Day, b.Minute);
    });
    ImportCounts counts;
    for (const ImportedNote &note : notes) {
        const QString day = GetDayText(note.Category, note.Year, note.Month, note.Day, list);
        if (!day.isEmpty() && HoldsLines(day.split(kStoredBreak), note.Text.split(kStoredBreak))) {
            ++counts.Skipped;
            continue;
        }
        SetDayText(list, note.Category, note.Year, note.Month, note.Day,
                   day.isEmpty() ? note.Text : day + kStoredBreak + note.Text);
        ++counts.Added;
    }
    return counts;
}

QString ImportReportText(const ImportCounts &counts, int unreadable)
{
    QString text = u"%1件の予定を読み込みました"_s.arg(counts.Added);
    if (counts.Skipped > 0)
        text += u"\n%1件は登録済みのため読み込みませんでした"_s.arg(counts.Skipped);
    if (unreadable > 0)
        text += u"\n%1件は日時が読めないため読み込みませんでした"_s.arg(unreadable);
    return text;
}

std::optional<ImportResult>
ImportCalendarFile(const QString &path, const CalendarImportOptions &options, EntryList &list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWarningMessage(u" [%1] を開けませんでした"_s.arg(path));
        return std::nullopt;
    }
    // More than the limit is read only to tell the file is too big.
    const CalendarReading reading = ReadCalendar(file.read(kMaxCalendarBytes + 1), options);
    if (!reading.Error.isEmpty()) {
        ShowWarningMessage(reading.Error);
        return std::nullopt;
    }
    return ImportResult { AddImportedNotes(list, reading.Notes), reading.Unreadable };
}
