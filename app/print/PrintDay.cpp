/*
 * Gathers one date's facts into a PrintDay, each from its own source. A source passed as null
 * leaves its fields at their defaults, so pages need no checks of their own.
 */
#include "PrintDay.h"

#include "DayText.h"
#include "Koyomi.h"
#include "Moonage.h"

// Keeps the bare pointers without owning them: what they point to must outlive the calendar.
PrintCalendar::PrintCalendar(KoyomiUnit *koyomi, const EntryList *entries, const InfoList *info,
                             int moonHour)
    : m_koyomi(koyomi)
    , m_entries(entries)
    , m_info(info)
    , m_moonHour(moonHour)
{ }

bool PrintCalendar::IsHoliday(QDate date)
{
    return LookupHoliday(m_holidays, date.year(), date.month(), date.day());
}

QString PrintCalendar::HolidayName(QDate date)
{
    QString name;
    LookupHoliday(m_holidays, date.year(), date.month(), date.day(), &name);
    return name;
}

PrintDay PrintCalendar::Day(QDate date)
{
    const int y = date.year();
    const int m = date.month();
    const int d = date.day();
    PrintDay day;
    day.Date = date;
    day.Weekday = WeekdayOfDate(y, m, d);
    day.Holiday = HolidayName(date);
    if (m_koyomi)
        day.Almanac = SplitAlmanacLine(AlmanacText(*m_koyomi, y, m, d));

    MoonPhaseInfo moon;
    // The hour becomes a fraction of the day: 21 adds 0.875.
    moon.Moment = DateToDateTime(date) + m_moonHour / 24.0;
    ComputeMoonPhase(moon);
    day.Phase = moon.Phase;

    if (m_entries) {
        for (int category = kSchedule1Category; category <= kAnniversaryCategory; ++category) {
            // Anniversaries are looked up under year 0, so the same month and day finds them in
            // any year.
            const int year = category == kAnniversaryCategory ? 0 : y;
            day.Notes[static_cast<size_t>(category)]
                = StoredToMemoText(GetDayText(category, year, m, d, *m_entries));
        }
    }
    if (m_info)
        day.Notes[kCalendarCategory] = StoredToMemoText(InfoText(*m_info, y, m, d));
    return day;
}
