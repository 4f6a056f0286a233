#include "PrintOptions.h"

#include "SettingsKeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kSection = u"Print";
constexpr QStringView kCategoryKeys[] = { u"Notes1", u"Notes2", u"Notes3", u"Notes4" };

} // namespace

PrintChoices ReadPrintChoices(const UsrIniFile &ini)
{
    PrintChoices choices;
    const int kind = ini.ReadInteger(kSection, u"PageKind", 0);
    choices.Kind = kind >= 0 && kind <= 2 ? static_cast<PageKind>(kind) : PageKind::Month;
    choices.Months = std::clamp(ini.ReadInteger(kSection, u"Months", 1), 1, kMaxPrintMonths);
    choices.Orientation = ini.ReadBool(kSection, u"Landscape", false) ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait;
    for (size_t i = 0; i < choices.Categories.size(); ++i)
        choices.Categories[i] = ini.ReadBool(kSection, kCategoryKeys[i], true);
    choices.OldDate = ini.ReadBool(kSection, u"OldDate", true);
    choices.Terms = ini.ReadBool(kSection, u"Terms", true);
    choices.Wareki = ini.ReadBool(kSection, u"Wareki", true);
    return choices;
}

void WritePrintChoices(UsrIniFile &ini, const PrintChoices &choices)
{
    ini.WriteInteger(kSection, u"PageKind", static_cast<int>(choices.Kind));
    ini.WriteInteger(kSection, u"Months", choices.Months);
    ini.WriteBool(kSection, u"Landscape", choices.Orientation == QPageLayout::Landscape);
    for (size_t i = 0; i < choices.Categories.size(); ++i)
        ini.WriteBool(kSection, kCategoryKeys[i], choices.Categories[i]);
    ini.WriteBool(kSection, u"OldDate", choices.OldDate);
    ini.WriteBool(kSection, u"Terms", choices.Terms);
    ini.WriteBool(kSection, u"Wareki", choices.Wareki);
}

PrintOptions ReadPrintOptions(const UsrIniFile &ini, const QFont &defaultFont)
{
    PrintOptions options;
    options.Choices = ReadPrintChoices(ini);
    const int weekStart = ReadInt(ini, Setting::WeekStart);
    options.StartWeekIndex = weekStart >= 1 && weekStart <= 7 ? weekStart - 1 : 0;
    options.MoonHour = ReadCalMoonTime(ini);
    ReadColors(ini, options.Colors);
    ReadFonts(ini, options.Fonts, defaultFont);
    for (int tab = 1; tab <= 4; ++tab)
        options.CategoryNames[static_cast<size_t>(tab - 1)] = ReadText(ini, TabStrKey(tab));
    options.Marks = { ReadText(ini, Setting::MarkStr1), ReadText(ini, Setting::MarkStr2),
                      ReadText(ini, Setting::MarkStr3), u"◆"_s };
    return options;
}
