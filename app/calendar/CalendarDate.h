// A date as the windows keep it.
#pragma once

// Year, month and day; weekday 1 = Sunday ... 7 = Saturday.
struct CalendarDate
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Weekday = 0;
};
