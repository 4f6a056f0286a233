// The month page: a header with the month, year and era year and the neighbouring months
// small in the corner, the weekday row, and a grid of the month's weeks whose cells hold
// the day number, holiday, moon, rokuyo, lunisolar date, seasonal text and notes.
#pragma once

class PageCanvas;
class PrintCalendar;
struct PaperColors;
struct PrintOptions;

void PaintMonthPage(PageCanvas &canvas, int year, int month, const PrintOptions &options,
                    const PaperColors &paper, PrintCalendar &calendar);
