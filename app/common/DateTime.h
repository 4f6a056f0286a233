// TDateTime and the locale's date forms.
// A TDateTime is a double: days since 1899-12-30 00:00 local time, the fraction being the
// time of day. The locale is the Japanese one on every platform: short date yyyy/MM/dd,
// long time H:mm:ss, date separator "/".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

using TDateTime = double;

// Whole-day number of a moment, truncated toward zero.
int WholeDays(TDateTime moment);

TDateTime DateToDateTime(QDate date);
TDateTime ToDateTime(const QDateTime &local);
QDate DateTimeToDate(TDateTime moment);
QTime DateTimeToTime(TDateTime moment);
QDateTime DateTimeToQDateTime(TDateTime moment);

// Encodes with validation: nullopt for a date or time that does not exist.
std::optional<TDateTime> EncodeDate(int year, int month, int day);
std::optional<TDateTime> EncodeDateTime(int year, int month, int day, int hour, int minute,
                                        int second = 0, int msec = 0);

// The locale's short date ("2025/02/06") and long time ("9:05:07").
QString FormatShortDate(TDateTime moment);
QString FormatLongTime(TDateTime moment);

// Formats with the old date-format patterns the program's captions use: "yy/mm/dd",
// "yy/mm/dd hh 時", "<yy/mm/dd> ", "yyyy/mm/dd" ... ("/" is the date separator, "mm"
// after "h" is minutes, text in single or double quotes or not a pattern letter is copied).
QString FormatDateTime(const QString &pattern, TDateTime moment);

// Parses a date (and optional time) in the locale's forms: "2025/2/6", "2025/02/06 9:05",
// "2025/2/6 21:00:00", "2/6" (this year), "25/2/6" (a two-digit year falls in the 100 years
// from currentYear - 50). Nullopt when it does not parse or does not exist.
std::optional<TDateTime> ParseDateTime(const QString &text, int currentYear);
