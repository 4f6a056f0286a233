// The search page's logic: which entry lines a word finds and how they are listed.
#pragma once

#include "EntryList.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// "01 2024/03/05 会議／資料" from "0120240305=会議\n資料": characters 1-2 of the key, 3-6,
// 7-8 and 9-10 with blank, "/" and "/" between, a blank, then the text with every stored
// line break as "／" (U+FF0F).
QString FoundLine(const QString &entryLine);

// Every line, in list order, that contains the word (exact, case-sensitive, key included)
// and an "=", as FoundLine. An empty word finds nothing.
QStringList FindEntries(const EntryList &list, const QString &word);

struct SearchOutcome
{
    QString Word; // the typed text without surrounding blanks: the history item
    QStringList Found; // FoundLine of each hit
};
// StartFindActionExecute's logic: trims the typed text, searches and, when nothing is
// found, shows "見つかりませんでした". The caller lists Found and, when it is not empty,
// adds Word to the history (AddToHistory).
SearchOutcome SearchEntries(const EntryList &list, const QString &typedText);

// Where a result line jumps to: category (characters 1-2), year (4-7), month (9-10),
// day (12-13), a part that is not a number counting as 0.
struct FoundTarget
{
    int Category = 0;
    int Year = 0;
    int Month = 0;
    int Day = 0;
};
// Nullopt unless 0 <= category <= 2, month != 0 and day != 0.
std::optional<FoundTarget> FoundLineTarget(const QString &foundLine);
// The date to select: year 0 (an anniversary) takes the selected year, and 29 February
// in a common year becomes 28 February. Invalid (no jump) for a date that does not exist.
QDate FoundTargetDate(const FoundTarget &target, int selectedYear);
