// The entry store's lines: "KKYYYYMMDD=text", one note per line.
// KK is the category, YYYY the year ("0000" for anniversaries), MMDD the date. A line
// break inside a note is stored as the two characters backslash and "n".
#pragma once

#include "KeyedLines.h"

#include <QString>

// The program's EntryList: the entry lines in file order, with the key index.
using EntryList = KeyedLines;

// Entry categories; also the index of the week view's category tab.
constexpr int kSchedule1Category = 0; // "予定1"
constexpr int kSchedule2Category = 1; // "予定2"
constexpr int kAnniversaryCategory = 2; // "記念日", stored with year 0
constexpr int kCalendarCategory = 3; // "暦情報", composed, never stored

// "%02u%04u%02u%02u" of category, year, month and day: 0120240305.
QString EntryKey(int category, int year, int month, int day);

// The first-line test of a data file: at least 11 characters, "0" first, "=" eleventh.
bool IsEntryLineShape(const QString &line);

// The number in characters [from, from + count) of a line (0-based), or the fallback when
// they are not all decimal digits or the line is too short.
int NumberInLine(const QString &line, qsizetype from, qsizetype count, int fallback);

// Year (characters 3-6) and category (characters 1-2) of a line; 9999 and 99 when that
// part is not a number.
int EntryYearOf(const QString &line);
int EntryCategoryOf(const QString &line);

// A stored text with its "\n" escapes as real line breaks (LF, as the memos use), and
// back: CR LF, CR and LF all become the escape.
QString StoredToMemoText(const QString &stored);
QString MemoTextToStored(const QString &memoText);
