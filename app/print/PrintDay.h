// What a printed page says about one day, gathered from the holiday table, the calendar
// library, the moon computation and the notes.
#pragma once

#include "AlmanacParts.h"
#include "EntryList.h"
#include "Holiday.h"
#include "InfoList.h"

#include <QDate>
#include <QString>

#include <array>

class KoyomiUnit;

struct PrintDay
{
    QDate Date;
    int Weekday = 1; // 1 Sunday … 7 Saturday
    QString Holiday; // empty when none
    AlmanacParts Almanac; // empty outside the library's years or without the library
    double Phase = 0; // the moon at the moon hour
    std::array<QString, 4> Notes; // categories 0..2 with real line breaks; [3] information
};

class PrintCalendar
{
public:
    // koyomi, entries and info may be null: no almanac, no notes, no information line.
    PrintCalendar(KoyomiUnit *koyomi, const EntryList *entries, const InfoList *info, int moonHour);

    PrintDay Day(QDate date);
    bool IsHoliday(QDate date);
    QString HolidayName(QDate date);

private:
    KoyomiUnit *m_koyomi;
    const EntryList *m_entries;
    const InfoList *m_info;
    int m_moonHour;
    HolidayTable m_holidays;
};
