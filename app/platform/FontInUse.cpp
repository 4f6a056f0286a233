/*
 * Resolves fonts through QFontInfo, so that results rest on the installed family.
 */
#include "FontInUse.h"

#include <QFontInfo>

QFont FontInUse(const QFont &font)
{
    // A QFont holds its size in points or in pixels and reports -1 for the other, so the unit that
    // was set is carried over.
    QFont used(QFontInfo(font).family());
    if (font.pointSizeF() > 0)
        used.setPointSizeF(font.pointSizeF());
    else if (font.pixelSize() > 0)
        used.setPixelSize(font.pixelSize());
    used.setBold(font.bold());
    used.setItalic(font.italic());
    return used;
}

bool SameFontInUse(const QFont &a, const QFont &b)
{
    const QFontInfo infoA(a);
    const QFontInfo infoB(b);
    return infoA.family() == infoB.family() && infoA.pointSizeF() == infoB.pointSizeF()
        && a.bold() == b.bold() && a.italic() == b.italic();
}
