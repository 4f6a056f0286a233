// The iCalendar module: the libical conversions of the notes, for the program.
#include "CalendarCodec.h"

extern "C" Q_DECL_EXPORT const CalendarCodec *LorvaneCalendarCodec()
{
    return &LinkedCalendarCodec();
}
static_assert(std::is_same_v<decltype(&LorvaneCalendarCodec), CalendarCodecFunction>);
