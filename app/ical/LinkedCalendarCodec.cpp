/*
 * Hands out one constant pair of function pointers, ReadCalendar and ExportNotes, that lives as
 * long as the program.
 */
#include "CalendarCodec.h"

const CalendarCodec &LinkedCalendarCodec()
{
    static constexpr CalendarCodec codec = { &ReadCalendar, &ExportNotes };
    return codec;
}
