// Merging another data file into the store and moving past years into an archive file:
// the pure steps, apart from the files and messages that EntryStore adds.
#pragma once

#include "EntryList.h"

#include <QStringList>

// SavYearComboBox's items: from currentYear - 1 down to the earliest year of a dated
// (not anniversary) entry, newest first; empty when no entry lies before currentYear.
QStringList FillArchiveYears(const EntryList &list, int currentYear);

// A line a merge takes: at least 11 characters, "=" eleventh, category at most 2.
bool IsMergeLine(const QString &line);

// On a sorted list: identical neighbours become one line, and neighbours with the same
// key become one line whose texts are joined by the stored line break "\n".
void JoinNeighbours(QStringList &lines);

// Lines of category 2 or of currentYear and later stay; the rest go to the archive. Both
// keep their relative order.
struct ArchiveSplit
{
    QStringList Keep;
    QStringList Archive;
};
ArchiveSplit SplitArchive(const QStringList &lines, int currentYear);

// MergeBtnClick's report: "マージするデータがありません" (warning) for a count below 1,
// else "%u個の項目をマージしました".
void ShowMergeResult(int count);
