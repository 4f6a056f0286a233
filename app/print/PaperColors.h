// The user's colours as they read on white paper. The screen's defaults draw light text on
// dark cells (white weekdays, a yellow mark), which vanishes on paper: a colour without
// enough contrast against white is replaced by its print default.
#pragma once

#include "ColorTable.h"

#include <QColor>

#include <array>

struct PaperColors
{
    QColor Text; // weekday numbers and names, headers
    QColor Holiday; // holidays and Sundays
    QColor Saturday;
    QColor Faint; // rokuyo, lunisolar date, grid lines' labels
    QColor Grid;
    QColor HolidayTint; // the light ground behind a holiday in the small months
    QColor MoonLit;
    QColor MoonShadow;
    std::array<QColor, 4> Marks; // the marks of categories 0..2; [3] for calendar information
    std::array<QColor, 4> Notes; // note text of categories 0..3

    // The colour of a day number or weekday name (weekday 1 Sunday … 7 Saturday).
    QColor DayColor(int weekday, bool holiday) const;
};

// Contrast ratio of a colour against white, 1 (white) to 21 (black).
double ContrastOnWhite(const QColor &color);

PaperColors MakePaperColors(const ColorTable &colors);
