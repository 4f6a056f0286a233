/*
 * Checks how the colour table travels between the settings file and the screen. Stored numbers are
 * read into a table with defaults for what is missing or unreadable, written back into their own
 * section, and turned into QColor for painting. System colours are looked up in the running
 * application's palette, so one case swaps that shared palette and has to put it back.
 */
#include "ColorTable.h"

#include "SettingsKeys.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

TEST(ColorTable, GroupMarksStartFiveGroups)
{
    QStringList groupStarts;
    for (int i = 0; i < kColorCount; ++i) {
        EXPECT_FALSE(ColorCaption(i).startsWith(u'|'));
        if (StartsColorGroup(i))
            groupStarts.append(ColorCaption(i));
    }
    EXPECT_EQ(groupStarts,
              (QStringList { u"月の輝面"_s, u"祝日の文字"_s, u"予定1のマーク"_s, u"予定1の背景"_s,
                             u"メモの背景"_s }));
}

TEST(ColorTable, MissingKeysTakeTheirDefaults)
{
    TestFolder folder;
    UsrIniFile ini(
        folder.Write(u"c.ini"_s, QByteArray("[Color]\nMoon=123\nWeek3=$FF\nShadow=x\n")));
    ColorTable colors;
    // Filling with -1 exposes an entry that ReadColors leaves alone: Shadow=x is no integer and
    // must come back as its default, not as -1.
    colors.Values.fill(-1);
    ReadColors(ini, colors);
    ColorTable expected = DefaultColors();
    expected[ColorIndex::Moon] = 123;
    expected[ColorIndex::Week3] = 255;
    EXPECT_EQ(colors, expected);
    EXPECT_EQ(colors[ColorIndex::BackGr], -16777201);
    EXPECT_EQ(colors[ColorIndex::MemoFgZ], -16777208);
}

TEST(ColorTable, ExportRewritesOnlyTheColourSectionAndImportRestoresAll)
{
    TestFolder folder;
    const QString path
        = folder.Write(u"Lorvane.INI"_s,
                       QByteArray("\xEF\xBB\xBF[General]\r\nWinWidth=800\r\n\r\n[Color]\r\n"
                                  "Moon=1\r\nOld=5\r\n\r\n"));
    ColorTable colors = DefaultColors();
    // Gives each entry its own value, so swapped keys would show. Entry 0 becomes -7, and the
    // Moon=1993 expected below means that Moon has index 2.
    for (int i = 0; i < kColorCount; ++i)
        colors[i] = i * 1000 - 7;
    {
        UsrIniFile ini(path);
        WriteColors(ini, colors);
        ASSERT_TRUE(ini.Save(true));
    }
    UsrIniFile ini(path);
    ColorTable imported;
    ReadColors(ini, imported);
    EXPECT_EQ(imported, colors);
    EXPECT_EQ(ini.ReadInteger(u"General", u"WinWidth", 0), 800);
    ASSERT_EQ(ini.Sections().size(), 2);
    const QStringList colorLines = ini.Sections()[1].Lines;
    // One line more than the table has colours, because the unknown key Old is kept.
    ASSERT_EQ(colorLines.size(), kColorCount + 1);
    EXPECT_EQ(colorLines[0], u"Moon=1993"_s) << "the existing line is replaced in place";
    EXPECT_EQ(colorLines[1], u"Old=5"_s);
    EXPECT_EQ(colorLines[2], u"BackGr=-7"_s) << "new keys follow in table order";
    EXPECT_EQ(colorLines.last(), u"FindFg=34993"_s);
}

TEST(ColorTable, PlainAndSystemColoursToPaint)
{
    EXPECT_EQ(ToQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(8388608), QColor(0, 0, 128)) << "navy: 0x00BBGGRR";
    // 32896 is 0x008080, so red and green are 128 and blue is 0.
    EXPECT_EQ(ToQColor(32896), QColor(128, 128, 0));
    EXPECT_EQ(ToTColor(QColor(0, 128, 128)), 8421376);
    EXPECT_EQ(ToTColor(QColor(1, 2, 3, 4)), 0x030201) << "alpha dropped";
    EXPECT_FALSE(IsSystemColor(0x7FFFFFFF));
    EXPECT_TRUE(IsSystemColor(kClBtnFace));
    EXPECT_EQ(ToQColor(SystemColorValue(static_cast<SystemColor>(25))), QColor(Qt::black));
    // The low byte here is 255, which names no system colour, so it paints black like index 25
    // above.
    EXPECT_EQ(ToQColor(static_cast<TColor>(0xFF0000FFu)), QColor(Qt::black));
}

TEST(ColorTable, SystemColoursFollowTheRunningPalette)
{
    const QPalette saved = QGuiApplication::palette();
    QPalette theme = saved;
    theme.setColor(QPalette::All, QPalette::Button, QColor(1, 2, 3));
    theme.setColor(QPalette::All, QPalette::Base, QColor(4, 5, 6));
    theme.setColor(QPalette::All, QPalette::Text, QColor(7, 8, 9));
    theme.setColor(QPalette::All, QPalette::Highlight, QColor(10, 11, 12));
    QGuiApplication::setPalette(theme);
    EXPECT_EQ(ToQColor(kClBtnFace), QColor(1, 2, 3));
    EXPECT_EQ(ToQColor(kClWindow), QColor(4, 5, 6));
    EXPECT_EQ(ToQColor(kClWindowText), QColor(7, 8, 9));
    EXPECT_EQ(ToQColor(kClHighlight), QColor(10, 11, 12));
    // The default of BackGr is -16777201, a system colour, so it follows the button colour of the
    // theme.
    EXPECT_EQ(DefaultColors().Paint(ColorIndex::BackGr), QColor(1, 2, 3));
    // The palette belongs to the whole application, so later tests would see the theme without
    // this. The checks above are EXPECT, not ASSERT, so a failed one still gets here.
    QGuiApplication::setPalette(saved);
}

} // namespace
