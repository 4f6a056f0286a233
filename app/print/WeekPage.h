// The week page: the seven days of the week that holds a date, from the user's week start,
// one band a day with its date, holiday, moon and almanac, and its notes in full.
#pragma once

#include <QDate>

class PageCanvas;
class PrintCalendar;
struct PaperColors;
struct PrintOptions;

// The first day of the week that holds the date.
QDate WeekStartOf(QDate date, int startWeekIndex);

void PaintWeekPage(PageCanvas &canvas, QDate date, const PrintOptions &options,
                   const PaperColors &paper, PrintCalendar &calendar);
