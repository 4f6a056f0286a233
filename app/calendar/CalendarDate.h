// A date as the windows keep it, and the date functions the whole program uses. Weekday
// numbers are 1 Sunday … 7 Saturday.
#pragma once

#include <QString>

// Year, month and day, and the weekday of that date.
struct CalendarDate
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Weekday = 0;
};

// Weekday number 1 (Sunday) … 7 (Saturday) of a proleptic Gregorian date.
int WeekdayOfDate(int year, int month, int day);

// 28, 29, 30 or 31; a month number outside 1–12 gives 31.
int MonthDays(int year, int month);

// Weekday name of index 0 (Sunday, "日") … 6 (Saturday, "土").
QString WeekdayName(int index);
