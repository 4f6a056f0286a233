// What the month and week views show, without a widget: the selected and the previous
// date, the selected day's week row, the month's 42 cells and the week's 7 cells. The
// window selects dates and asks for a refresh; the model fills only what changed.
#pragma once

#include "CalendarDate.h"
#include "DayText.h"
#include "MonthGrid.h"

#include <QDate>

#include <array>

struct HolidayTable;

// Where the cells' contents come from, and the two options they depend on.
struct CellSources
{
    const EntryList &Entries;
    CalendarTextInputs Calendar;
    HolidayTable &Holidays; // rebuilt by the lookup when another year is asked about
    int StartWeekIndex = 0; // weekday index of the first column, 0 = Sunday
    int MoonHour = 21; // the hour of the day the cells' moon is computed for
};

class CalendarViewModel
{
public:
    // Starts on a date with empty cells; the next refresh fills everything.
    void Reset(QDate date, int startWeekIndex);
    // The selected date becomes the previous one.
    void Select(QDate date, int startWeekIndex);
    // After a change of the week start or the moon hour: the next refresh fills everything.
    void Invalidate(int startWeekIndex);

    // Fills the month cells when the month changed (or after Reset/Invalidate), updates the
    // week row just left from the entries, and fills the week cells when the week changed.
    // True when the week cells were filled anew.
    bool Refresh(const CellSources &sources);

    const CalendarDate &Selected() const { return SelectedDate; }
    const CalendarDate &Previous() const { return PreviousDate; }
    int WeekRow() const { return SelectedWeekRow; }
    const std::array<DayCell, MonthGrid::kCells> &MonthCells() const { return MonthCellData; }
    const std::array<DayCell, 7> &WeekCells() const { return WeekCellData; }
    // The day memos' edits go into the week cells.
    DayCell &WeekCell(int index) { return WeekCellData[index]; }

private:
    static CalendarDate DateOf(QDate date);
    static int WeekRowOf(const CalendarDate &date, int startWeekIndex);
    static QDate FirstOfWeek(const CalendarDate &date, int startWeekIndex);

    CalendarDate SelectedDate;
    CalendarDate PreviousDate;
    int SelectedWeekRow = 0;
    int PreviousWeekRow = 0;
    bool Stale = true;
    std::array<DayCell, MonthGrid::kCells> MonthCellData {};
    std::array<DayCell, 7> WeekCellData {};
};

// One day's cell: date, weekday, holiday and the moon at the given hour; no texts.
DayCell MakeDayCell(int year, int month, int day, HolidayTable &holidays, int moonHour);
