/*
 * Loads and saves the fonts by shared index, so kFontDefs must keep the order of FontIndex.
 */
#include "FontTable.h"

void ReadFonts(const UsrIniFile &ini, FontTable &fonts, const QFont &defaultFont)
{
    for (int i = 0; i < kFontCount; ++i)
        fonts[i] = ini.ReadFont(kFontDefs[i].Section, &defaultFont);
}

void WriteFonts(UsrIniFile &ini, const FontTable &fonts)
{
    for (int i = 0; i < kFontCount; ++i)
        ini.WriteFont(kFontDefs[i].Section, fonts[i]);
}
