// The font part of the settings reader, apart from the rest: the only part that needs QtGui,
// so that command-line tools read settings with QtCore alone.
#include "UsrIniFile.h"

QFont UsrIniFile::ReadFont(QStringView section, const QFont *defaultFont, int *charset) const
{
    const int defaultPoints
        = defaultFont && defaultFont->pointSize() > 0 ? defaultFont->pointSize() : 11;
    const int storedCharset = ReadInteger(section, u"FontCharset", 128);
    if (charset)
        *charset = storedCharset;

    QFont font;
    const QString name
        = ReadString(section, u"FontName", defaultFont ? defaultFont->family() : QString());
    if (!name.isEmpty())
        font.setFamily(name);
    const int points = ReadInteger(section, u"FontSize", defaultPoints);
    // Qt refuses sizes of 0 and below; such a stored value is taken as unset.
    font.setPointSize(points > 0 ? points : defaultPoints);
    font.setBold(ReadBool(section, u"FontBold", defaultFont && defaultFont->bold()));
    font.setItalic(ReadBool(section, u"FontItalic", defaultFont && defaultFont->italic()));
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

void UsrIniFile::WriteFont(QStringView section, const QFont &font)
{
    int points = font.pointSize();
    if (points <= 0 && font.pixelSize() > 0)
        points = qMax(1, qRound(font.pixelSize() * 72.0 / 96.0)); // a pixel-sized font at 96 dpi
    WriteString(section, u"FontName", font.family());
    WriteInteger(section, u"FontSize", points);
    WriteBool(section, u"FontBold", font.bold());
    WriteBool(section, u"FontItalic", font.italic());
}
