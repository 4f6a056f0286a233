/*
 * Holds the list work behind merging and archiving, on lines whose first ten characters are the
 * key. For a merge, lines are filtered by shape and neighbours with equal keys are joined, so the
 * list must be sorted in between. For an archive, the years on offer come from the dated entries,
 * and the split then divides the lines at one year.
 */
#include "MergeArchive.h"

#include "Userfunc.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList FillArchiveYears(const EntryList &list, int currentYear)
{
    int low = currentYear;
    for (const QString &line : list.Lines()) {
        if (EntryCategoryOf(line) != kAnniversaryCategory)
            low = std::min(low, EntryYearOf(line));
    }
    QStringList years;
    // With currentYear 2024 and an earliest entry in 2021 this gives 2023, 2022, 2021, including
    // years that hold no entry.
    for (int year = currentYear - 1; year >= low; --year)
        years.append(QString::number(year));
    return years;
}

bool IsMergeLine(const QString &line)
{
    // The size test comes first because at(10) needs an eleventh character.
    return line.size() >= 11 && line.at(10) == u'=' && EntryCategoryOf(line) <= 2;
}

void JoinNeighbours(QStringList &lines)
{
    // One pass that writes each joined line once: the list may hold 100,000 lines, and
    // deleting one at a time would move the rest every time.
    QStringList joined;
    joined.reserve(lines.size());
    for (const QString &line : std::as_const(lines)) {
        if (!joined.isEmpty()) {
            QString &last = joined.last();
            if (last == line)
                continue;
            if (QStringView(last).left(10) == QStringView(line).left(10)) {
                last += u"\\n"_s;
                // Position 11 is just past the "=", so "0120240305=a" followed by "0120240305=b"
                // becomes "0120240305=a\nb", the break being a backslash and an "n".
                last += QStringView(line).mid(11);
                continue;
            }
        }
        joined.append(line);
    }
    lines = std::move(joined);
}

ArchiveSplit SplitArchive(const QStringList &lines, int currentYear)
{
    ArchiveSplit split;
    for (const QString &line : lines) {
        if (EntryCategoryOf(line) == kAnniversaryCategory || EntryYearOf(line) >= currentYear)
            split.Keep.append(line);
        else
            split.Archive.append(line);
    }
    return split;
}

void ShowMergeResult(int count)
{
    if (count < 1)
        ShowWarningMessage(u"マージするデータがありません"_s);
    else
        ShowInfoMessage(u"%1個の項目をマージしました"_s.arg(count));
}
