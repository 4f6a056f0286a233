// The calendar information file: read-only lines "YYYY/MM/DD=text", looked up by date.
#pragma once

#include "KeyedLines.h"

#include <QString>

// The program's InfoList: the file's lines in file order, unsorted, with the key index.
using InfoList = KeyedLines;

// "%04u/%02u/%02u" of the date: 2024/01/05.
QString InfoKey(int year, int month, int day);

// The start-up load: when the file exists and reads, the list receives all its lines and
// the result is true; otherwise the list is left empty. No message either way.
bool LoadInfoFile(InfoList &list, const QString &path);

// The "..." chooser's load: when the file exists and reads, the list receives its lines
// without the first one unless that begins with "0", and the result is true; otherwise
// the list stays as it was and the result is false.
bool ChooseInfoFile(InfoList &list, const QString &path);

// The text after the first "=" of the first line keyed by the date; empty when none.
QString InfoText(const InfoList &list, int year, int month, int day);
