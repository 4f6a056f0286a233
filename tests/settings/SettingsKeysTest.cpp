/*
 * Checks the rules that lie between raw settings text and typed values: defaults for empty or
 * missing keys, flags, numbers, dates, derived file names and fonts. A case usually writes a small
 * settings file, opens a UsrIniFile on it and reads through the key descriptions, which carry
 * section, name, form and default. Writes change the store in memory and can be read back at once;
 * where the file itself matters, the case calls Save and opens a second store on the same path.
 */
#include "SettingsKeys.h"

#include "FontTable.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The byte order mark makes the store decode the bytes as UTF-8, which the Japanese values below
// depend on. The text ends at its first zero byte, as for any C string.
QByteArray Ini(const char *text)
{
    return QByteArray("\xEF\xBB\xBF") + QByteArray(text);
}

struct TextDefaultCase
{
    const char *name;
    const char *file;
    // Points at the shared key description, so the default under test is the one the program
    // reads.
    const SettingKey *key;
    const char16_t *expected;
};
void PrintTo(const TextDefaultCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextDefaultTest : public ::testing::TestWithParam<TextDefaultCase>
{
};

// A stored empty value and a missing key must give the same result, so the rows mix both.
TEST_P(TextDefaultTest, EmptyTextReadsAsDefault)
{
    TestFolder folder;
    UsrIniFile ini(folder.Write(u"s.ini"_s, Ini(GetParam().file)));
    EXPECT_EQ(ReadText(ini, *GetParam().key), QString::fromUtf16(GetParam().expected));
}

// MemoTitle2 has an empty default, so storing it empty leaves it empty, whereas MemoTitle falls
// back to its caption. MsgModalAlpha=300 comes back unchanged because ReadText applies no range.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextDefaultTest,
    ::testing::Values(TextDefaultCase { "TabStr2StoredEmpty", "[General]\nTabStr2=\n",
                                        &Setting::TabStr2, u"予定2" },
                      TextDefaultCase { "TabStr4Missing", "", &Setting::TabStr4, u"暦情報" },
                      TextDefaultCase { "MemoTitleStoredEmpty", "[General]\nMemoTitle=\n",
                                        &Setting::MemoTitle, u"メモ" },
                      TextDefaultCase { "MemoTitle2StaysHidden", "[General]\nMemoTitle2=\n",
                                        &Setting::MemoTitle2, u"" },
                      TextDefaultCase { "Mark3", "", &Setting::MarkStr3, u"★" },
                      TextDefaultCase { "MarkStored", "[Option]\nMarkStr1=◎\n", &Setting::MarkStr1,
                                        u"◎" },
                      TextDefaultCase { "ModalAlpha", "", &Setting::MsgModalAlpha, u"128" },
                      TextDefaultCase { "ModalAlphaKeptAsText", "[Option]\nMsgModalAlpha=300\n",
                                        &Setting::MsgModalAlpha, u"300" }),
    [](const auto &p) { return std::string(p.param.name); });

// With one key in the file, every other value read here has to come from its key's default. The
// two loops separate the flags that default to on from those that default to off.
TEST(SettingsKeys, OnlyMsgShowStoredGivesAllNoticeConditionsAndNoSound)
{
    TestFolder folder;
    UsrIniFile ini(folder.Write(u"s.ini"_s, Ini("[Option]\nMsgShow=1\n")));
    EXPECT_TRUE(ReadFlag(ini, Setting::MsgShow));
    for (const SettingKey *key : { &Setting::MsgCheck1, &Setting::MsgCheck2, &Setting::MsgCheck3,
                                   &Setting::MsgCheck4, &Setting::ShowKoyomi })
        EXPECT_TRUE(ReadFlag(ini, *key)) << key->Key.toString().toStdString();
    for (const SettingKey *key : { &Setting::MsgOnce, &Setting::MsgNoCheck, &Setting::SaveUTF8,
                                   &Setting::FitMsgToCal, &Setting::MsgModalScr })
        EXPECT_FALSE(ReadFlag(ini, *key)) << key->Key.toString().toStdString();
    EXPECT_EQ(ReadText(ini, Setting::MsgSound), QString());
    EXPECT_EQ(ReadInt(ini, Setting::WeekStart), 1);
    EXPECT_EQ(ReadInt(ini, Setting::TabStyle1), 4);
    EXPECT_EQ(ReadInt(ini, Setting::WinWidth), 720);
    EXPECT_EQ(ReadInt(ini, Setting::MsgWinHeight), 320);
}

// Hours 0 to 23 are kept, so both ends are tried along with the neighbours 24 and -1. Text that is
// no integer, or empty, gives 21 as well.
TEST(SettingsKeys, MoonHourOutsideTheDayReadsAs21)
{
    TestFolder folder;
    const std::pair<const char *, int> cases[]
        = { { "24", 21 }, { "-1", 21 }, { "23", 23 }, { "0", 0 },
            { "6", 6 },   { "x", 21 },  { "", 21 } };
    for (const auto &[stored, expected] : cases) {
        // The same file is written anew for each value, and a new store is opened so that it reads
        // the present content.
        UsrIniFile ini(folder.Write(u"s.ini"_s, Ini("[Option]\nCalMoonTime=") + stored + "\n"));
        EXPECT_EQ(ReadCalMoonTime(ini), expected) << stored;
    }
}

// 2024 is a leap year and 2023 is not, so the same day and month is valid in the first key and
// unset in the second.
TEST(SettingsKeys, CountDatesReadWriteAndUnparseableIsUnset)
{
    TestFolder folder;
    UsrIniFile ini(
        folder.Write(u"s.ini"_s, Ini("[Option]\nCountDate=2024/02/29\nCountDate2=2023/02/29\n")));
    EXPECT_EQ(ReadCountDate(ini, Setting::CountDate), QDate(2024, 2, 29));
    EXPECT_FALSE(ReadCountDate(ini, Setting::CountDate2).isValid()) << "no such day";
    ini.WriteString(u"Option", u"CountDate2", u"soon"_s);
    EXPECT_FALSE(ReadCountDate(ini, Setting::CountDate2).isValid());

    WriteCountDate(ini, Setting::CountDate, QDate(2031, 1, 5));
    // An invalid date is written as an empty value; the key's line stays in the section.
    WriteCountDate(ini, Setting::CountDate2, QDate());
    EXPECT_EQ(ini.ReadString(u"Option", u"CountDate", {}), u"2031/01/05"_s);
    // Looks at the raw line because ReadString could not tell an empty value from a missing key.
    EXPECT_EQ(ini.Sections()[0].Lines[1], u"CountDate2="_s);
    EXPECT_EQ(ReadCountDate(ini, Setting::CountDate), QDate(2031, 1, 5));
}

// Years 0 to 49 get 2000 added and 50 to 99 get 1900, so 49 gives 2049 and 50 gives 1950. From 100
// on the year is taken as typed.
TEST(SettingsKeys, TypedCountYearsAreCompleted)
{
    const std::pair<int, int> cases[] = { { 24, 2024 }, { 0, 2000 },  { 49, 2049 },  { 50, 1950 },
                                          { 99, 1999 }, { 100, 100 }, { 2024, 2024 } };
    for (const auto &[typed, year] : cases)
        EXPECT_EQ(CompleteCountYear(typed), year) << typed;
}

// The first memo page has no number in its file name or title key, while page 3 gives
// LV_MEMO3.TXT. A data file in the root keeps "/" as its directory, and a bare file name has none.
TEST(SettingsKeys, DerivedDefaultsAndPagedKeys)
{
    EXPECT_EQ(DefaultDataFile(u"/opt/lv"_s), u"/opt/lv/LV_DATA.TXT"_s);
    EXPECT_EQ(DefaultDataDir(u"/home/u/notes/LV_DATA.TXT"_s), u"/home/u/notes"_s);
    EXPECT_EQ(DefaultDataDir(u"/LV_DATA.TXT"_s), u"/"_s);
    EXPECT_EQ(DefaultDataDir(u"LV_DATA.TXT"_s), QString());
    EXPECT_EQ(DefaultMemoFile(u"/opt/lv"_s, 1), u"/opt/lv/LV_MEMO.TXT"_s);
    EXPECT_EQ(DefaultMemoFile(u"/opt/lv"_s, 3), u"/opt/lv/LV_MEMO3.TXT"_s);
    EXPECT_EQ(MemoFileKey(2).Key, u"MemoFile2");
    EXPECT_EQ(MemoTitleKey(1).Key, u"MemoTitle");
    EXPECT_EQ(TabStrKey(4).Key, u"TabStr4");
}

TEST(SettingsKeys, CloseWritesEveryKeyOnceInItsSectionAndDefaultsRoundTrip)
{
    TestFolder folder;
    UsrIniFile ini(folder.FilePath(u"s.ini"_s));
    // Shared by both loops, so a key name that appears in both lists fails too, not just one
    // repeated within a list.
    QSet<QString> seen;
    for (const SettingKey *key : kGeneralCloseKeys) {
        EXPECT_EQ(key->Section, Section::General);
        EXPECT_FALSE(seen.contains(key->Key.toString()));
        seen.insert(key->Key.toString());
    }
    // The file does not exist yet, so each read gives the default, and writing it back fills the
    // section in list order.
    for (const SettingKey *key : kOptionKeys) {
        EXPECT_EQ(key->Section, Section::Option);
        EXPECT_FALSE(seen.contains(key->Key.toString()));
        seen.insert(key->Key.toString());
        switch (key->Form) {
        case ValueForm::Bool:
            WriteFlag(ini, *key, ReadFlag(ini, *key));
            break;
        case ValueForm::Integer:
            WriteInt(ini, *key, ReadInt(ini, *key));
            break;
        case ValueForm::Text:
        // A date key is copied as plain text here, without being parsed.
        case ValueForm::Date:
            WriteText(ini, *key, ReadText(ini, *key));
            break;
        }
    }
    ASSERT_TRUE(ini.Save());
    UsrIniFile again(ini.Path());
    // Only the option keys were written, so their section is the first one in the file.
    const QStringList lines = again.Sections()[0].Lines;
    ASSERT_EQ(lines.size(), std::ssize(kOptionKeys));
    EXPECT_EQ(lines.first(), u"SaveUTF8=0"_s);
    EXPECT_EQ(lines.last(), u"TabStyle2=0"_s);
    // ReadText serves all forms here, since the defaults are held as text. An empty stored value
    // also reads as the default, so keys with an empty default pass as well.
    for (const SettingKey *key : kOptionKeys)
        EXPECT_EQ(ReadText(again, *key), key->Default.toString());
}

// MarkFont is stored with a size and bold but no name, so its family must come from the window
// font while its size is 20.
TEST(FontTable, ReadsSevenSectionsWithTheWindowFontAsDefault)
{
    TestFolder folder;
    const QString path = folder.Write(u"s.ini"_s, Ini("[MarkFont]\nFontSize=20\nFontBold=1\n"));
    QFont windowFont(u"ＭＳ Ｐゴシック"_s, 9);
    FontTable fonts;
    {
        UsrIniFile ini(path);
        ReadFonts(ini, fonts, windowFont);
        for (int i = 0; i < kFontCount; ++i)
            EXPECT_EQ(fonts[i].family(), windowFont.family());
        EXPECT_EQ(fonts[FontIndex::BaseFont].pointSize(), 9);
        EXPECT_EQ(fonts[FontIndex::MarkFont].pointSize(), 20);
        EXPECT_TRUE(fonts[FontIndex::MarkFont].bold());

        fonts[FontIndex::FindFont] = QFont(u"Tahoma"_s, 12);
        WriteFonts(ini, fonts);
        ASSERT_TRUE(ini.Save());
        QStringList names;
        for (const IniSection &section : ini.Sections())
            names.append(section.Name);
        // MarkFont was in the file already and keeps first place. The others are appended, which
        // is why BaseFont comes second.
        EXPECT_EQ(names,
                  (QStringList { u"MarkFont"_s, u"BaseFont"_s, u"DateFont"_s, u"MemoFont"_s,
                                 u"FindFont"_s, u"SttBarFont"_s, u"OptionFont"_s }))
            << "the stored section stays in place, new ones follow in table order";
    }
    UsrIniFile ini(path);
    FontTable again;
    // The default passed now differs from the window font, so a matching family proves that the
    // value came from the file.
    ReadFonts(ini, again, QFont(u"Other"_s, 5));
    EXPECT_EQ(again[FontIndex::FindFont].family(), u"Tahoma"_s);
    EXPECT_EQ(again[FontIndex::FindFont].pointSize(), 12);
    EXPECT_EQ(again[FontIndex::OptionFont].family(), windowFont.family());
}

} // namespace
