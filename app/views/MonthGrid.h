// Date <-> cell arithmetic of the month grid (6 rows of 7 columns) and of the
// displayed week; no widget here, so the views and the tests share one set of rules.
// Weekdays are 1 = Sunday ... 7 = Saturday. startWeekIndex is the first column's weekday
// index, 0 = Sunday ... 6 = Saturday.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// One day as the month and week views draw it; filled by the calendar view model.
struct DayCell
{
    quint16 Year = 0;
    quint16 Month = 0;
    quint16 Day = 0; // 0: an empty month cell
    int Weekday = 0;
    bool IsHoliday = false;
    QString HolidayName;
    double Age = 0;
    double Phase = 0;
    double Illuminated = 0;
    // [0]..[2]: stored texts of categories 0..2 with "\n" escapes; [3]: calendar text with
    // real CR LF line breaks (week cells only).
    std::array<QString, 4> Texts;
    bool Dirty = false; // week cells only: the current category's text is not yet stored
};

class MonthGrid
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    static constexpr int kCells = kColumns * kRows;

    // firstWeekday: weekday of day 1; monthDays: length of the month.
    MonthGrid(int firstWeekday, int monthDays, int startWeekIndex);

    int FirstCell() const { return m_firstCell; }
    int MonthDays() const { return m_monthDays; }
    // Day shown in a cell, 0 for an empty cell.
    int DayOfCell(int cell) const;
    int CellOfDay(int day) const { return m_firstCell + day - 1; }
    // Row 0..5 that holds a day (the WeekRow of that day).
    int RowOfDay(int day) const { return CellOfDay(day) / kColumns; }

    static int CellOf(int row, int column) { return row * kColumns + column; }
    static int RowOfCell(int cell) { return cell / kColumns; }
    static int ColumnOfCell(int cell) { return cell % kColumns; }

    // Weekday (1..7) shown in a column.
    static int WeekdayOfColumn(int column, int startWeekIndex);
    // Days from the first day of its week to a day of the given weekday, 0..6.
    static int DaysIntoWeek(int weekday, int startWeekIndex);

    // Cell box as painted (one pixel inside the cell on every side), and the full cell that
    // a click hits (right and bottom edges excluded). CellAt is -1 outside the grid.
    static QRect PaintedCellRect(int cell, int cellWidth, int cellHeight);
    static QRect FullCellRect(int cell, int cellWidth, int cellHeight);
    static int CellAt(QPoint point, int cellWidth, int cellHeight);

private:
    int m_firstCell;
    int m_monthDays;
};

// "月齢 12.35 ( 87.65%↑)" and CR LF: the first line of a day's calendar text.
QString MoonLine(double age, double phase, double illuminated);
