// Reading an iCalendar file into note lines: every occurrence of an event in a range of
// days becomes a line on each day it covers, in Japan time.
//
// Japan time, not the machine's zone: every date in the program is a date in Japan (the
// holidays, the almanac, the moon), so an event belongs on the day it falls on there, and
// the same file gives the same notes on any machine. Floating times (no zone) are taken
// as Japan time.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

struct CalendarImportOptions
{
    QDate From; // first and last day whose occurrences are read
    QDate To;
    int Category = 0; // 予定1 or 予定2
    // Yearly all-day events become one anniversary (記念日) each instead of lines on
    // their days.
    bool YearlyToAnniversaries = false;
};

// One line for one day: the key's parts and the text in stored form.
struct ImportedNote
{
    int Category = 0;
    int Year = 0; // 0 for anniversaries
    int Month = 0;
    int Day = 0;
    QString Text;
    int Minute = -1; // minute of the day of a timed event's start line; -1 otherwise
};

struct CalendarReading
{
    QString Error; // not empty: the file cannot be read; nothing else is set
    std::vector<ImportedNote> Notes;
    int Unreadable = 0; // events without a usable start, left out
};

// Files above this size are refused before parsing, and so are files that would give more
// lines than this (an event every minute for a year gives half a million).
constexpr qsizetype kMaxCalendarBytes = 32 * 1024 * 1024;
constexpr std::size_t kMaxImportedNotes = 400000;

// Events: all-day ones give "SUMMARY" on each of their days, timed ones "HH:MM SUMMARY"
// on the day they start and "SUMMARY" on the further days they run into. RRULE, RDATE,
// EXDATE and RECURRENCE-ID overrides are followed; cancelled events and everything that
// is not a VEVENT are left out. Rules are followed only so far (limits in the source): one
// every second since 1970 gives up before it reaches the range, and a rule by the second,
// minute or hour with BY parts is not followed (the event counts as unreadable). Events this
// program exported (their UID says so) go back to their own category with their whole text.
CalendarReading ReadCalendar(const QByteArray &bytes, const CalendarImportOptions &options);
