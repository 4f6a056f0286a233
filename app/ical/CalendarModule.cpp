/*
 * Fetches the codec's entry function from the calendar module and calls it; a failed lookup yields
 * nullptr.
 */
#include "CalendarCodec.h"

#include "ProgramModule.h"

using namespace Qt::StringLiterals;

const CalendarCodec *LoadCalendarCodec()
{
    const auto entry = reinterpret_cast<CalendarCodecFunction>(
        ProgramModuleEntryOrError(kCalendarModule, kCalendarCodecEntry, u"iCalendarの読み書き"_s));
    return entry == nullptr ? nullptr : entry();
}
