/*
 * Reads and writes the print choices and joins them with the calendar settings into one
 * PrintOptions. Values are checked on reading, not on writing, so a file edited by hand still
 * gives a usable page kind, month count and week start.
 */
#include "PrintOptions.h"

#include "SettingsKeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// In the order of PrintChoices::Categories, whose index picks the key for both reading and
// writing; a new category needs a key here.
constexpr QStringView kCategoryKeys[] = { u"Notes1", u"Notes2", u"Notes3", u"Notes4" };

} // namespace

PrintChoices ReadPrintChoices(const UsrIniFile &ini)
{
    PrintChoices choices;
    const int kind = ini.ReadInteger(kPrintSection, u"PageKind", 0);
    // A number outside the enum must not be cast: 3 or -1 falls back to Month. The month count is
    // pulled to the nearest limit instead, so 0 gives 1 and 30 gives 24.
    choices.Kind = kind >= 0 && kind <= 2 ? static_cast<PageKind>(kind) : PageKind::Month;
    choices.Months = std::clamp(ini.ReadInteger(kPrintSection, u"Months", 1), 1, kMaxPrintMonths);
    choices.Orientation = ini.ReadBool(kPrintSection, u"Landscape", false) ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait;
    for (size_t i = 0; i < choices.Categories.size(); ++i)
        choices.Categories[i] = ini.ReadBool(kPrintSection, kCategoryKeys[i], true);
    choices.OldDate = ini.ReadBool(kPrintSection, u"OldDate", true);
    choices.Terms = ini.ReadBool(kPrintSection, u"Terms", true);
    choices.Wareki = ini.ReadBool(kPrintSection, u"Wareki", true);
    return choices;
}

void WritePrintChoices(UsrIniFile &ini, const PrintChoices &choices)
{
    ini.WriteInteger(kPrintSection, u"PageKind", static_cast<int>(choices.Kind));
    ini.WriteInteger(kPrintSection, u"Months", choices.Months);
    ini.WriteBool(kPrintSection, u"Landscape", choices.Orientation == QPageLayout::Landscape);
    for (size_t i = 0; i < choices.Categories.size(); ++i)
        ini.WriteBool(kPrintSection, kCategoryKeys[i], choices.Categories[i]);
    ini.WriteBool(kPrintSection, u"OldDate", choices.OldDate);
    ini.WriteBool(kPrintSection, u"Terms", choices.Terms);
    ini.WriteBool(kPrintSection, u"Wareki", choices.Wareki);
}

PrintOptions ReadPrintOptions(const UsrIniFile &ini, const QFont &defaultFont)
{
    PrintOptions options;
    options.Choices = ReadPrintChoices(ini);
    const int weekStart = ReadInt(ini, Setting::WeekStart);
    // The file counts weekdays from 1 and the pages from 0: 2 (Monday) becomes 1, while 0 or 8
    // becomes 0, Sunday.
    options.StartWeekIndex = weekStart >= 1 && weekStart <= 7 ? weekStart - 1 : 0;
    options.MoonHour = ReadCalMoonTime(ini);
    ReadColors(ini, options.Colors);
    ReadFonts(ini, options.Fonts, defaultFont);
    for (int tab = 1; tab <= 4; ++tab)
        options.CategoryNames[static_cast<size_t>(tab - 1)] = ReadText(ini, TabStrKey(tab));
    // The fourth mark is fixed; the other three come from the settings.
    options.Marks = { ReadText(ini, Setting::MarkStr1), ReadText(ini, Setting::MarkStr2),
                      ReadText(ini, Setting::MarkStr3), u"◆"_s };
    return options;
}
