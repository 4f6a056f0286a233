/*
 * Answers a day text's questions by forwarding to the borrowed holiday table and koyomi binding,
 * which must both outlive this object.
 */
#include "WindowCalendarText.h"

#include "Koyomi.h"

WindowCalendarText::WindowCalendarText(HolidayTable &holidays, KoyomiUnit *koyomi)
    : Holidays(holidays)
    , Koyomi(koyomi)
{ }

QString WindowCalendarText::HolidayName(int year, int month, int day) const
{
    QString name;
    LookupHoliday(Holidays, year, month, day, &name);
    return name;
}

QString WindowCalendarText::AlmanacText(int year, int month, int day) const
{
    // Without the :: the name would find this member instead of the free function.
    return Koyomi ? ::AlmanacText(*Koyomi, year, month, day) : QString();
}
