// The texts of one day: the stored notes of categories 0-2, the composed calendar text
// (kinds 3 and 4), and the transfer of the week view's edits into the store.
#pragma once

#include "EntryList.h"
#include "InfoList.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

// Holiday names and almanac lines, supplied by the calendar services.
class CalendarTextSource
{
public:
    virtual ~CalendarTextSource() = default;
    // The national holiday's name, empty when the date is none.
    virtual QString HolidayName(int year, int month, int day) const = 0;
    // The almanac line of the date ("12月25日 戊戌 赤口 立春"), empty when unknown.
    virtual QString AlmanacText(int year, int month, int day) const = 0;
};

// What the calendar text is composed from. A null pointer means "none".
struct CalendarTextInputs
{
    const CalendarTextSource *Calendar = nullptr;
    const InfoList *Info = nullptr;
    bool ShowKoyomi = false; // the option "旧暦、干支、六曜、節気・雑節を表示"
};

// Kinds 0-2: the stored text of that category and date in the list, escapes unconverted
// (callers pass year 0 for kind 2). Kind 3: holiday name, "旧" + almanac line when
// ShowKoyomi is on, calendar information, joined by CR LF. Kind 4: the same without the
// almanac line. Empty when there is nothing.
constexpr int kCalendarTextWithoutAlmanac = 4; // the kind 4 of GetDayText
QString GetDayText(int kind, int year, int month, int day, const EntryList &list,
                   const CalendarTextInputs &calendar = {});

// Adds, replaces or removes (empty text) the entry; nothing for day 0 or category 3.
void SetDayText(EntryList &list, int category, int year, int month, int day, const QString &text);

// One day of the week view as CommitWeek reads it: the date, the text of the current
// category in stored form, and whether the user edited it.
struct WeekCellText
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    QString Text;
    bool Dirty = false;
};

// Stores the dirty cells' texts under the category (year 0 for anniversaries, nothing
// for category 3) and clears every cell's dirty flag.
void CommitWeek(EntryList &list, int category, std::span<WeekCellText> cells);

// DayChanged's month lists, in list order: lines beginning with "%02u%04u%02u" of
// (0, year, month), of (1, year, month), and with "%02u0000%02u" of (2, month).
struct MonthEntries
{
    std::array<QStringList, 3> Lists;
};
MonthEntries CollectMonthEntries(const EntryList &list, int year, int month);

// Texts of days 1..monthDays (index day - 1) from one month list: the day is characters
// 9-10 of the line; a later line of the same day replaces an earlier one.
QStringList DayTextsOfMonth(const QStringList &monthList, int monthDays);
