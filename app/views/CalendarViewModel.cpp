/*
 * Keeps the selected and previous dates and works out which month and week cells a new selection
 * makes out of date. Select only shifts the dates and week rows; Refresh compares the two and
 * refills the whole month, one month row, the week, or nothing. Reset and Invalidate set Stale,
 * which forces the full fill whatever the dates say. Because only the last two selections are
 * remembered, Refresh has to run after each Select, or a month change between two of them goes
 * unnoticed.
 */
#include "CalendarViewModel.h"

#include "Holiday.h"
#include "Moonage.h"
#include "StoredDayTexts.h"

DayCell MakeDayCell(int year, int month, int day, HolidayTable &holidays, int moonHour)
{
    DayCell cell;
    cell.Year = quint16(year);
    cell.Month = quint16(month);
    cell.Day = quint16(day);
    cell.Weekday = WeekdayOfDate(year, month, day);
    cell.IsHoliday = LookupHoliday(holidays, year, month, day, &cell.HolidayName);
    MoonPhaseInfo moon;
    // A date that cannot be encoded falls back to moment 0, so the moon fields still get values.
    moon.Moment = EncodeDateTime(year, month, day, moonHour, 0).value_or(0);
    ComputeMoonPhase(moon);
    cell.Age = moon.Age;
    cell.Phase = moon.Phase;
    cell.Illuminated = moon.Illuminated;
    return cell;
}

CalendarDate CalendarViewModel::DateOf(QDate date)
{
    return { date.year(), date.month(), date.day(),
             WeekdayOfDate(date.year(), date.month(), date.day()) };
}

int CalendarViewModel::WeekRowOf(const CalendarDate &date, int startWeekIndex)
{
    // 1 March 2024 is a Friday, weekday 6. With Sunday first, day 1 takes cell 5, so the 15th
    // takes cell 19 and row 2.
    return MonthGrid(WeekdayOfDate(date.Year, date.Month, 1), MonthDays(date.Year, date.Month),
                     startWeekIndex)
        .RowOfDay(date.Day);
}

QDate CalendarViewModel::FirstOfWeek(const CalendarDate &date, int startWeekIndex)
{
    // For a Friday (6) in weeks that start on Monday (index 1), this goes back 4 days.
    return QDate(date.Year, date.Month, date.Day)
        .addDays(-MonthGrid::DaysIntoWeek(date.Weekday, startWeekIndex));
}

void CalendarViewModel::Reset(QDate date, int startWeekIndex)
{
    SelectedDate = DateOf(date);
    PreviousDate = SelectedDate;
    SelectedWeekRow = WeekRowOf(SelectedDate, startWeekIndex);
    PreviousWeekRow = SelectedWeekRow;
    MonthCellData.fill(DayCell {});
    WeekCellData.fill(DayCell {});
    Stale = true;
}

void CalendarViewModel::Select(QDate date, int startWeekIndex)
{
    PreviousDate = SelectedDate;
    SelectedDate = DateOf(date);
    PreviousWeekRow = SelectedWeekRow;
    SelectedWeekRow = WeekRowOf(SelectedDate, startWeekIndex);
}

void CalendarViewModel::Invalidate(int startWeekIndex)
{
    // The next Select hands this row on as PreviousWeekRow, which must fit the month cells as laid
    // out with the new week start.
    SelectedWeekRow = WeekRowOf(SelectedDate, startWeekIndex);
    Stale = true;
}

bool CalendarViewModel::Refresh(const CellSources &sources)
{
    const int y = SelectedDate.Year;
    const int m = SelectedDate.Month;
    const int start = sources.StartWeekIndex;
    if (Stale || PreviousDate.Year != y || PreviousDate.Month != m) {
        // The only pass over all entries, once per month shown.
        const MonthEntries monthEntries = CollectMonthEntries(sources.Entries, y, m);
        const MonthGrid grid(WeekdayOfDate(y, m, 1), MonthDays(y, m), start);
        for (int k = 0; k < MonthGrid::kCells; ++k) {
            const int day = grid.DayOfCell(k);
            MonthCellData[k] = day == 0
                ? DayCell {}
                : MakeDayCell(y, m, day, sources.Holidays, sources.MoonHour);
        }
        // Works from the month's collected entries instead of looking up each day. Texts index 0
        // is day 1, and value() gives an empty string past the end of the list. The calendar text
        // stays empty in month cells.
        for (int kind = 0; kind < 3; ++kind) {
            const QStringList texts = DayTextsOfMonth(monthEntries.Lists[kind], grid.MonthDays());
            for (int day = 1; day <= grid.MonthDays(); ++day)
                MonthCellData[grid.CellOfDay(day)].Texts[kind] = texts.value(day - 1);
        }
    } else if (PreviousWeekRow != SelectedWeekRow) {
        // Brings the edits of the week just left into the month cells.
        for (int column = 0; column < MonthGrid::kColumns; ++column) {
            DayCell &cell = MonthCellData[MonthGrid::CellOf(PreviousWeekRow, column)];
            // Cells before day 1 or after the month's end have no date to look up.
            if (cell.Day == 0)
                continue;
            const std::array<QString, 3> texts
                = StoredDayTexts(sources.Entries, cell.Year, cell.Month, cell.Day);
            std::copy(texts.begin(), texts.end(), cell.Texts.begin());
        }
    }

    const QDate first = FirstOfWeek(SelectedDate, start);
    // Compares first days, not rows, because the same row in another month is another week. With
    // Sunday first, going from 31 March to 1 April 2024 refills the month but keeps the week cells
    // and any edits in them.
    const bool weekChanged = Stale || first != FirstOfWeek(PreviousDate, start);
    if (weekChanged) {
        for (int i = 0; i < 7; ++i) {
            const QDate date = first.addDays(i);
            DayCell &cell = WeekCellData[i];
            // Replaces the whole cell, Dirty and edited text included, so edits must be in the
            // entries before this runs.
            cell = MakeDayCell(date.year(), date.month(), date.day(), sources.Holidays,
                               sources.MoonHour);
            const std::array<QString, 3> texts
                = StoredDayTexts(sources.Entries, date.year(), date.month(), date.day());
            std::copy(texts.begin(), texts.end(), cell.Texts.begin());
            cell.Texts[kCalendarCategory] = MoonLine(cell.Age, cell.Phase, cell.Illuminated)
                + GetDayText(kCalendarCategory, date.year(), date.month(), date.day(),
                             sources.Entries, sources.Calendar);
        }
    }
    // Cleared only here, because both the month and the week decisions above read it.
    Stale = false;
    return weekChanged;
}
