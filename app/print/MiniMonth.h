// A small month as paper calendars show the neighbouring months and the year page: its
// title, the weekday names and the day numbers, holidays in their colour on a tint.
#pragma once

#include <QRectF>
#include <QString>

class PageCanvas;
class PrintCalendar;
struct PaperColors;
struct PrintOptions;

// The weekday names from a week start: "日" … "土" for index 0 … 6.
QString PrintWeekdayName(int index);

// Column (0..6) of a weekday (1 Sunday … 7 Saturday) under a week start (0 Sunday … 6).
int ColumnOfWeekday(int weekday, int startWeekIndex);

// Draws the month into the box: title on top, then seven columns of six rows.
void DrawMiniMonth(PageCanvas &canvas, const QRectF &box, int year, int month, const QString &title,
                   const PrintOptions &options, const PaperColors &paper, PrintCalendar &calendar);
