#include "FontInUse.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

// A Windows family name that is not installed resolves to its substitute, keeping size
// and style; a font dialog opened on the result shows the family on screen.
TEST(FontInUse, WindowsNameResolvesToTheSubstituteWithItsStyle)
{
    ASSERT_TRUE(QFontDatabase::families().contains(u"IPAPGothic"_s)) << "fonts-ipafont is needed";
    QFont::insertSubstitution(u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s);
    QFont stored(u"ＭＳ Ｐゴシック"_s, 9);
    stored.setBold(true);
    const QFont used = FontInUse(stored);
    EXPECT_EQ(used.family(), u"IPAPGothic"_s);
    EXPECT_EQ(used.pointSize(), 9);
    EXPECT_TRUE(used.bold());
    EXPECT_FALSE(used.italic());
    EXPECT_TRUE(QFontDatabase::families().contains(used.family()));

    EXPECT_TRUE(SameFontInUse(stored, used));
    QFont italic = used;
    italic.setItalic(true);
    EXPECT_FALSE(SameFontInUse(stored, italic));
    QFont larger = used;
    larger.setPointSize(10);
    EXPECT_FALSE(SameFontInUse(stored, larger));
    EXPECT_FALSE(SameFontInUse(stored, QFont(u"IPAMincho"_s, 9)));
}

TEST(FontInUse, PixelSizedFontKeepsItsPixels)
{
    QFont pixels(u"IPAGothic"_s);
    pixels.setPixelSize(15);
    EXPECT_EQ(FontInUse(pixels).pixelSize(), 15);
}
