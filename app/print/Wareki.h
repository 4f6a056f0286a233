// The Japanese era year of a date: "令和7年", the first year written "元年".
#pragma once

#include <QDate>
#include <QString>

// Empty before the first era the calendar knows (Meiji, 1868-01-25 in the Gregorian count,
// its first day in the lunisolar calendar of the time).
QString WarekiYear(QDate date);

// The era years a month spans: "令和7年", or "平成31年・令和元年" for the month of a change.
QString WarekiOfMonth(int year, int month);
// The era years a calendar year spans: "令和7年", "昭和64年・平成元年".
QString WarekiOfYear(int year);
