// What lvcal prints about a date: its holiday, almanac line and moon, as a listing line or
// as the columns of one TSV record.
#pragma once

#include "Holiday.h"
#include "Koyomi.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The hour of the day at which the moon is reported, as the calendar draws it.
constexpr int kMoonHour = 21;

class DayReport
{
public:
    explicit DayReport(KoyomiUnit &koyomi)
        : m_koyomi(koyomi)
    { }

    // The first TSV columns of a date: "2025-02-11\t3\t建国記念の日\t 1月14日 …"
    QByteArray CalendarColumns(QDate date);

    // "2025年2月" followed by one line a day: "11 (火)  建国記念の日  旧 1月14日 …  月齢 12.3".
    QByteArray MonthListing(int year, int month);

private:
    KoyomiUnit &m_koyomi;
    HolidayTable m_holidays;
};

// The moon's TSV columns of a date, after the calendar's:
// "12.345678\t0.412345\t0.789012\t2025-02-12 22:53\t2025-02-28 09:44". Safe to call from
// several threads at once.
QByteArray MoonColumns(QDate date);
