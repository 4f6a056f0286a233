// What a printed page shows and how it looks: the user's calendar settings (week start,
// moon hour, colours, fonts, category names) and the print choices kept in section "Print".
#pragma once

#include "ColorTable.h"
#include "FontTable.h"
#include "UsrIniFile.h"

#include <QPageLayout>
#include <QString>

#include <array>

enum class PageKind : int { Month = 0, Year = 1, Week = 2 };

// The choices of the print dialog, stored in section "Print" (absent from older files,
// where every key takes its default).
struct PrintChoices
{
    PageKind Kind = PageKind::Month;
    int Months = 1; // month pages from the chosen month on, 1..24
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    // Notes of categories 0..2 and the calendar information file's line (3).
    std::array<bool, 4> Categories = { true, true, true, true };
    bool OldDate = true; // the lunisolar date
    bool Terms = true; // solar terms and seasonal days
    bool Wareki = true; // the Japanese era year in the header
};

inline constexpr int kMaxPrintMonths = 24;

// The settings section of the print choices.
inline constexpr QStringView kPrintSection = u"Print";

PrintChoices ReadPrintChoices(const UsrIniFile &ini);
void WritePrintChoices(UsrIniFile &ini, const PrintChoices &choices);

// Everything a page painter reads besides the days themselves.
struct PrintOptions
{
    PrintChoices Choices;
    int StartWeekIndex = 0; // first column: 0 Sunday … 6 Saturday
    int MoonHour = 21; // hour of the day the moon pictures show
    ColorTable Colors;
    FontTable Fonts;
    std::array<QString, 4> CategoryNames; // the tab captions TabStr1..TabStr4
    std::array<QString, 4> Marks; // MarkStr1..MarkStr3, and one for the information line
};

// The calendar settings as the program's settings file holds them (week start outside
// 1..7 reads as Sunday), with the print choices of the same file.
PrintOptions ReadPrintOptions(const UsrIniFile &ini, const QFont &defaultFont);
