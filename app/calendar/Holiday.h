// The national holidays of Japan as the law stands in each year. Weekday numbers are
// 1 Sunday … 7 Saturday.
#pragma once

#include "CalendarDate.h"

#include <QString>

#include <array>

// Day of the month of the n-th (n ≥ 1) given weekday (1–7) of a month.
int NthWeekday(int year, int month, int weekday, int n);

struct HolidayEntry
{
    int Month = 0;
    int Day = 0;
    char16_t Name[32] = {}; // NUL-terminated
};

// One year's holidays, rebuilt by LookupHoliday when another year is asked about.
struct HolidayTable
{
    static constexpr int kCapacity = 30;

    int Year = 0; // 0 in a new table, so the first query of any year builds it
    int Count = 0;
    std::array<HolidayEntry, kCapacity> Entries {};
};

// Empties the table and adds the holidays of the year: the rule rows in their fixed
// order, the one-off holidays, then the substitute and the citizens' holidays.
void BuildHolidayTable(HolidayTable &table, int year);

// True when the date is a holiday; name, when given, receives its name or an empty text.
// Rebuilds the table first when it describes another year.
bool LookupHoliday(HolidayTable &table, int year, int month, int day, QString *name = nullptr);
