// The year page: twelve small months with their holidays coloured and named below.
#pragma once

class PageCanvas;
class PrintCalendar;
struct PaperColors;
struct PrintOptions;

void PaintYearPage(PageCanvas &canvas, int year, const PrintOptions &options,
                   const PaperColors &paper, PrintCalendar &calendar);
