// Holiday names and almanac lines for a day's calendar text, from the window's holiday
// table and calendar library binding.
#pragma once

#include "DayText.h"
#include "Holiday.h"

class KoyomiUnit;

class WindowCalendarText : public CalendarTextSource
{
public:
    // Both stay owned by the window; koyomi may be null (no almanac line).
    WindowCalendarText(HolidayTable &holidays, KoyomiUnit *koyomi);

    QString HolidayName(int year, int month, int day) const override;
    QString AlmanacText(int year, int month, int day) const override;

private:
    HolidayTable &Holidays; // rebuilt by the lookup when another year is asked about
    KoyomiUnit *Koyomi;
};
