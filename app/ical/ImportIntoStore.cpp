#include "ImportIntoStore.h"

#include "DayText.h"
#include "LineRuns.h"
#include "Userfunc.h"

#include <QFile>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString kStoredBreak = u"\\n"_s;

bool SameDay(const ImportedNote &a, const ImportedNote &b)
{
    return std::tie(a.Category, a.Year, a.Month, a.Day)
        == std::tie(b.Category, b.Year, b.Month, b.Day);
}

// The lines of one day's text while notes are added to it. A day may get thousands of
// lines, so whether a note's lines stand there already is asked of an index, not of a scan.
class DayLines
{
public:
    explicit DayLines(const QString &text)
    {
        if (!text.isEmpty())
            Append(text.split(kStoredBreak));
    }

    // Adds the note's lines unless they stand in the day already, one after another.
    bool Add(const QString &note)
    {
        const QStringList lines = note.split(kStoredBreak);
        if (m_runs.Contains(lines))
            return false;
        Append(lines);
        return true;
    }

    QString Text() const { return m_lines.join(kStoredBreak); }

private:
    void Append(const QStringList &lines)
    {
        m_lines.append(lines);
        for (const QString &line : lines)
            m_runs.Append(line);
    }

    QStringList m_lines;
    LineRuns m_runs;
};

} // namespace

ImportCounts AddImportedNotes(EntryList &list, std::vector<ImportedNote> notes)
{
    std::stable_sort(notes.begin(), notes.end(), [](const ImportedNote &a, const ImportedNote &b) {
        return std::tie(a.Category, a.Year, a.Month, a.Day, a.Minute)
            < std::tie(b.Category, b.Year, b.Month, b.Day, b.Minute);
    });
    ImportCounts counts;
    for (auto first = notes.begin(); first != notes.end();) {
        const auto end = std::find_if(
            first, notes.end(), [&](const ImportedNote &note) { return !SameDay(note, *first); });
        DayLines day(GetDayText(first->Category, first->Year, first->Month, first->Day, list));
        const int addedBefore = counts.Added;
        for (auto note = first; note != end; ++note) {
            if (day.Add(note->Text))
                ++counts.Added;
            else
                ++counts.Skipped;
        }
        if (counts.Added > addedBefore)
            SetDayText(list, first->Category, first->Year, first->Month, first->Day, day.Text());
        first = end;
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

std::optional<ImportResult> ImportCalendarFile(const QString &path,
                                               const CalendarImportOptions &options,
                                               EntryList &list, const CalendarCodec &codec)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWarningMessage(u" [%1] を開けませんでした"_s.arg(path));
        return std::nullopt;
    }
    // More than the limit is read only to tell the file is too big.
    const CalendarReading reading = codec.Read(file.read(kMaxCalendarBytes + 1), options);
    if (!reading.Error.isEmpty()) {
        ShowWarningMessage(reading.Error);
        return std::nullopt;
    }
    return ImportResult { AddImportedNotes(list, reading.Notes), reading.Unreadable };
}
