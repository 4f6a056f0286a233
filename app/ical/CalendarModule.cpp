#include "CalendarCodec.h"

#include "ProgramModule.h"
#include "Userfunc.h"

using namespace Qt::StringLiterals;

const CalendarCodec *LoadCalendarCodec()
{
    const auto entry = reinterpret_cast<CalendarCodecFunction>(
        ProgramModuleEntry(kCalendarModule, kCalendarCodecEntry));
    if (entry == nullptr) {
        ShowErrorMessage(ProgramModuleMissingText(u"iCalendarの読み書き"_s, kCalendarModule));
        return nullptr;
    }
    return entry();
}
