/*
 * Fills and saves colour tables by walking kColorDefs, whose index is also that of ColorTable, and
 * splits the group mark off the list captions.
 */
#include "ColorTable.h"

#include "SettingsKeys.h"

QString ColorCaption(int index)
{
    // Dropping the mark only moves the view, so "|月の影" would give "月の影"; the characters are copied
    // at the return.
    QStringView caption = kColorDefs[index].Caption;
    if (caption.startsWith(u'|'))
        caption = caption.mid(1);
    return caption.toString();
}

bool StartsColorGroup(int index)
{
    return kColorDefs[index].Caption.startsWith(u'|');
}

ColorTable DefaultColors()
{
    ColorTable colors;
    for (int i = 0; i < kColorCount; ++i)
        colors[i] = kColorDefs[i].Default;
    return colors;
}

void ReadColors(const UsrIniFile &ini, ColorTable &colors)
{
    for (int i = 0; i < kColorCount; ++i)
        colors[i] = ini.ReadColor(Section::Color, kColorDefs[i].Key, kColorDefs[i].Default);
}

void WriteColors(UsrIniFile &ini, const ColorTable &colors)
{
    for (int i = 0; i < kColorCount; ++i)
        ini.WriteInteger(Section::Color, kColorDefs[i].Key, colors[i]);
}
