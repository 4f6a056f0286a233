/*
 * Checks the settings store from file bytes to typed values and back. Opening a store decodes the
 * file and splits it into sections of lines; typed reads look a key up by section and name and
 * fall back to the caller's default. Writes change only the lines in memory and mark the store
 * modified, and nothing reaches the disk until Save is called. Save writes a modified store, or
 * any store when forced, in one fixed format. Window placement, fonts and item lists are built on
 * the same keys, so their cases rely on the rules checked first.
 */
#include "UsrIniFile.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

// The mark makes the store decode the text as UTF-8; a file without one is read as Shift-JIS, as a
// later case shows.
QByteArray Utf8Bom(const char *text)
{
    return QByteArray("\xEF\xBB\xBF") + QByteArray(text);
}

struct ReadCase
{
    const char *name;
    const char *file; // UTF-8 text after a BOM
    const char16_t *section;
    const char16_t *key;
    const char16_t *expected; // read with default "<def>"
};
// GoogleTest finds this by argument lookup in the namespace of ReadCase, and names the row in a
// failure instead of dumping its bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadStringTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadStringTest, ReadsAsTheFileSays)
{
    TestFolder folder;
    const ReadCase &c = GetParam();
    // Opening the store already loads the file, so no separate call is needed before reading.
    UsrIniFile ini(folder.Write(u"s.ini"_s, Utf8Bom(c.file)));
    EXPECT_EQ(ini.ReadString(QStringView(c.section), QStringView(c.key), u"<def>"_s),
              QString::fromUtf16(c.expected));
    // Loading and reading must not mark the store as modified, or a later Save would rewrite the
    // file for nothing.
    EXPECT_FALSE(ini.Modified());
}

// The line is split at its first equals sign and nothing is trimmed: "WinWidth = 800" has the key
// "WinWidth " and the value " 800". One pair of outer quotes is removed, and a value that is then
// empty gives the default. Of sections or keys with the same name the first one counts, so k in a
// second [s] is not found.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadStringTest,
    ::testing::Values(
        ReadCase { "Plain", "[General]\r\nDataFile=a.txt\r\n", u"General", u"DataFile", u"a.txt" },
        ReadCase { "SectionAndKeyIgnoreCase", "[general]\nDATAFILE=x\n", u"GENERAL", u"datafile",
                   u"x" },
        ReadCase { "BlanksAroundEqualsBelongToKey", "[General]\nWinWidth = 800\n", u"General",
                   u"WinWidth", u"<def>" },
        ReadCase { "KeyWithTrailingBlank", "[General]\nWinWidth = 800\n", u"General", u"WinWidth ",
                   u" 800" },
        ReadCase { "ValueUntrimmed", "[S]\nk=  v  \n", u"S", u"k", u"  v  " },
        ReadCase { "FirstEqualsSplits", "[S]\nk=a=b\n", u"S", u"k", u"a=b" },
        ReadCase { "QuotesStripped", "[S]\nk=\"abc\"\n", u"S", u"k", u"abc" },
        ReadCase { "OneQuoteKept", "[S]\nk=\"\n", u"S", u"k", u"\"" },
        ReadCase { "TwoQuotesAreEmpty", "[S]\nk=\"\"\n", u"S", u"k", u"<def>" },
        ReadCase { "InnerQuotesKept", "[S]\nk=a\"b\"\n", u"S", u"k", u"a\"b\"" },
        ReadCase { "EmptyValueIsDefault", "[S]\nk=\n", u"S", u"k", u"<def>" },
        ReadCase { "MissingKey", "[S]\nk=1\n", u"S", u"x", u"<def>" },
        ReadCase { "MissingSection", "[S]\nk=1\n", u"T", u"k", u"<def>" },
        ReadCase { "FirstDuplicateKeyWins", "[S]\nk=1\nK=2\n", u"S", u"k", u"1" },
        ReadCase { "FirstDuplicateSectionWins", "[S]\na=1\n[s]\nk=2\n", u"S", u"k", u"<def>" },
        ReadCase { "LinesBeforeHeaderDropped", "k=0\n[S]\nj=1\n", u"S", u"k", u"<def>" },
        ReadCase { "CommentNotAKey", "[S]\n;k=1\n", u"S", u";k", u"<def>" },
        ReadCase { "LineWithoutEqualsNeverMatches", "[S]\nk\nk=2\n", u"S", u"k", u"2" },
        ReadCase { "EmptySectionName", "[]\nk=1\n", u"", u"k", u"1" },
        ReadCase { "HeaderNameUntrimmed", "[ S ]\nk=1\n", u" S ", u"k", u"1" },
        ReadCase { "IndentedHeaderIsAPlainLine", "[S]\n [T]\nk=1\n", u"S", u"k", u"1" },
        ReadCase { "CrOnlyLineEnds", "[S]\rk=1\rj=2\r", u"S", u"j", u"2" },
        ReadCase { "Japanese", "[General]\nTabStr1=予定①\n", u"General", u"TabStr1", u"予定①" }),
    [](const auto &p) { return std::string(p.param.name); });

struct IntCase
{
    const char *name;
    const char16_t *value;
    // The default 7 is not a valid reading of any row's text, so a result of 7 means that the text
    // was refused.
    int expected; // default 7
};
void PrintTo(const IntCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadIntegerTest : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(ReadIntegerTest, ParsesOrFallsBack)
{
    TestFolder folder;
    // The file does not exist, so the store starts empty and the value is placed in memory, free
    // of encoding questions.
    UsrIniFile ini(folder.FilePath(u"none.ini"_s));
    ini.WriteString(u"S", u"k", QString::fromUtf16(GetParam().value));
    EXPECT_EQ(ini.ReadInteger(u"S", u"k", 7), GetParam().expected);
}

// Hex may use all 32 bits and wraps to a signed number: $FF00000F is 4278190095, and less
// 4294967296 that is -16777201. $100000000 needs 33 bits and gives the default, as does decimal
// 2147483648, one above the largest int. Blanks, trailing text and digits outside ASCII are
// refused. The quotes in "42" are gone before parsing.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadIntegerTest,
    ::testing::Values(IntCase { "Decimal", u"720", 720 }, IntCase { "Negative", u"-50", -50 },
                      IntCase { "SystemColour", u"-16777201", -16777201 },
                      IntCase { "Hex", u"$FF", 255 }, IntCase { "HexLowerCase", u"$ff", 255 },
                      IntCase { "HexWrapsTo32Bits", u"$FF00000F", -16777201 },
                      IntCase { "NegativeHex", u"-$10", -16 },
                      IntCase { "Smallest", u"-2147483648", -2147483647 - 1 },
                      IntCase { "Overflow", u"2147483648", 7 },
                      IntCase { "HexTooLong", u"$100000000", 7 },
                      IntCase { "DollarAlone", u"$", 7 }, IntCase { "SignAlone", u"-", 7 },
                      IntCase { "Letters", u"abc", 7 }, IntCase { "TrailingText", u"12px", 7 },
                      IntCase { "Blank", u" 12", 7 }, IntCase { "Empty", u"", 7 },
                      IntCase { "QuotedNumber", u"\"42\"", 42 },
                      IntCase { "FullWidthDigits", u"\uFF11\uFF12", 7 },
                      IntCase { "FullWidthHexDigit", u"$\uFF11", 7 },
                      IntCase { "ArabicIndicDigit", u"\u0663", 7 },
                      IntCase { "FullWidthMinus", u"\uFF0D5", 7 },
                      IntCase { "LongDecimalStopsEarly", u"99999999999999999999999", 7 },
                      IntCase { "NegativeSmallestHex", u"-$80000000", -2147483647 - 1 }),
    [](const auto &p) { return std::string(p.param.name); });

// Any integer other than 0 is true, so 2 counts as true, and text that is no integer gives the
// default instead of false.
TEST(UsrIniFile, ReadBoolIsIntegerNotZero)
{
    TestFolder folder;
    UsrIniFile ini(folder.Write(u"s.ini"_s, Utf8Bom("[O]\na=1\nb=0\nc=2\nd=yes\n")));
    EXPECT_TRUE(ini.ReadBool(u"O", u"a", false));
    EXPECT_FALSE(ini.ReadBool(u"O", u"b", true));
    EXPECT_TRUE(ini.ReadBool(u"O", u"c", false));
    EXPECT_TRUE(ini.ReadBool(u"O", u"d", true)); // no integer: the default
    EXPECT_FALSE(ini.ReadBool(u"O", u"missing", false));
    EXPECT_EQ(ini.ReadColor(u"O", u"c", 0), 2);
}

// A missing file is normal on a first start: the store is empty and each read gives its default. A
// directory path cannot be read as a file and ends in the same state.
TEST(UsrIniFile, MissingOrUnreadableFileGivesEmptyStore)
{
    TestFolder folder;
    UsrIniFile missing(folder.FilePath(u"none.ini"_s));
    EXPECT_TRUE(missing.Sections().isEmpty());
    EXPECT_EQ(missing.ReadInteger(u"General", u"WinWidth", 720), 720);
    UsrIniFile directory(folder.Path());
    EXPECT_TRUE(directory.Sections().isEmpty());
    EXPECT_FALSE(directory.Modified());
}

TEST(UsrIniFile, ReadsShiftJisWithoutBomAndUtf16WithBom)
{
    TestFolder folder;
    QStringEncoder sjis("windows-31j");
    // The encoder returns a lazy object; naming the type QByteArray makes the conversion happen
    // here.
    const QByteArray ansi = sjis(u"[General]\r\nTabStr1=予定Ａ\r\n"_s);
    UsrIniFile fromAnsi(folder.Write(u"a.ini"_s, ansi));
    EXPECT_EQ(fromAnsi.ReadString(u"General", u"TabStr1", {}), u"予定Ａ"_s);

    // The mark has to be requested, because it is what the store recognises UTF-16 by.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray wide = utf16(u"[General]\nTabStr1=記念日\n"_s);
    UsrIniFile fromUtf16(folder.Write(u"w.ini"_s, wide));
    EXPECT_EQ(fromUtf16.ReadString(u"General", u"TabStr1", {}), u"記念日"_s);
}

// Lines before the first header, comments and blank lines are lost on saving, while a line without
// an equals sign is kept. Two sections of the same name stay separate, and each section is
// followed by one blank line.
TEST(UsrIniFile, SaveWritesUtf8BomCrLfAndDropsCommentsAndPreamble)
{
    TestFolder folder;
    const QString path
        = folder.Write(u"s.ini"_s,
                       QByteArray("orphan=1\n; comment\n[General]\nWinWidth = 800\n\nnoequals\n"
                                  "[General]\nk=2\n[Color]\r\n;x\r\nMoon=1\r\n"));
    UsrIniFile ini(path);
    // The section is found without regard to case and keeps its header as spelled in the file. The
    // new key goes to the end of the first match.
    ini.WriteString(u"general", u"DataFile", u"データ.txt"_s);
    ASSERT_TRUE(ini.Save());
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(folder.Read(u"s.ini"_s),
              Utf8Bom("[General]\r\nWinWidth = 800\r\nnoequals\r\nDataFile=データ.txt\r\n\r\n"
                      "[General]\r\nk=2\r\n\r\n"
                      "[Color]\r\nMoon=1\r\n\r\n"));
}

TEST(UsrIniFile, ModifiedOnlyOnRealChangeAndSaveWritesOnlyWhenNeeded)
{
    TestFolder folder;
    const QByteArray original = Utf8Bom("[O]\nMarkStr1=abc\n");
    const QString path = folder.Write(u"s.ini"_s, original);
    UsrIniFile ini(path);

    // The whole line is compared, and it is rewritten with the key as the caller spells it, so a
    // different case in the key alone counts as a change.
    ini.WriteString(u"o", u"markstr1", u"abc"_s); // same line apart from the key's case
    EXPECT_TRUE(ini.Modified()) << "the line changed";
    // Loading again drops the change in memory and clears the modified state.
    ini.Load();
    EXPECT_FALSE(ini.Modified());

    ini.WriteString(u"O", u"MarkStr1", u"abc"_s);
    EXPECT_FALSE(ini.Modified());
    // With the file gone, its absence after Save shows that nothing was written, although Save
    // still reports success.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(ini.Save());
    EXPECT_FALSE(QFile::exists(path)) << "an unmodified store writes nothing";
    EXPECT_TRUE(ini.Save(true));
    EXPECT_TRUE(QFile::exists(path)) << "forced";

    ini.WriteString(u"O", u"MarkStr1", u"ABC"_s);
    EXPECT_TRUE(ini.Modified()) << "case counts in values";
    // Writing the same value again changes nothing, but it must not clear the state left by the
    // change before it, or Save would skip that change.
    ini.WriteString(u"O", u"MarkStr1", u"ABC"_s);
    ASSERT_TRUE(ini.Save());
    EXPECT_FALSE(ini.Modified());
}

TEST(UsrIniFile, WritesGoToFirstDuplicateAndNewSectionsAtTheEnd)
{
    TestFolder folder;
    const QString path
        = folder.Write(u"s.ini"_s, Utf8Bom("[General]\nA=1\nA=2\n[X]\n[General]\nA=3\n"));
    UsrIniFile ini(path);
    // Replaces the first A in the first [General] and leaves A=2 and the second section alone. The
    // line takes the caller's spelling, hence a=9.
    ini.WriteInteger(u"GENERAL", u"a", 9);
    ini.WriteBool(u"New", u"Flag", true);
    ini.WriteInteger(u"New", u"Neg", -5);
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(folder.Read(u"s.ini"_s),
              Utf8Bom("[General]\r\na=9\r\nA=2\r\n\r\n[X]\r\n\r\n[General]\r\nA=3\r\n\r\n"
                      "[New]\r\nFlag=1\r\nNeg=-5\r\n\r\n"));
}

// Each line break becomes one blank, with CR LF counted as a single break. Written as it is, the
// value would come back as a new section with its own key.
TEST(UsrIniFile, LineBreakInValueCannotStartANewLine)
{
    TestFolder folder;
    const QString path = folder.FilePath(u"s.ini"_s);
    {
        UsrIniFile ini(path);
        ini.WriteString(u"FindHistory", u"Item1", u"a\r\n[General]\nDataFile=x"_s);
        ASSERT_TRUE(ini.Save());
    }
    // A second store reads only what is on disk, so one section proves that the text stayed on its
    // line.
    UsrIniFile again(path);
    EXPECT_EQ(again.Sections().size(), 1);
    EXPECT_EQ(again.ReadString(u"FindHistory", u"Item1", {}), u"a [General] DataFile=x"_s);
}

// The folder does not exist, so the file cannot be created. The store stays modified with its
// values intact, so the caller can try again, and forcing the save does not hide the failure.
TEST(UsrIniFile, FailedSaveReportsFalseAndKeepsTheStore)
{
    TestFolder folder;
    UsrIniFile ini(folder.FilePath(u"no/such/dir/s.ini"_s));
    ini.WriteString(u"S", u"k", u"v"_s);
    EXPECT_FALSE(ini.Save());
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(ini.ReadString(u"S", u"k", {}), u"v"_s);
    EXPECT_FALSE(ini.Save(true));
}

// A store that goes out of scope drops its unsaved changes; callers have to call Save themselves.
TEST(UsrIniFile, DestructionNeverWrites)
{
    TestFolder folder;
    const QString path = folder.FilePath(u"s.ini"_s);
    {
        UsrIniFile ini(path);
        ini.WriteString(u"S", u"k", u"v"_s);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(UsrIniFile, FontRoundTripsWithCharsetAlways128UnlessStored)
{
    TestFolder folder;
    const QString path = folder.FilePath(u"s.ini"_s);
    QFont saved(u"ＭＳ Ｐゴシック"_s, 14);
    saved.setBold(true);
    // Set to show that underline is left out of the file, so it cannot come back on reading.
    saved.setUnderline(true);
    {
        UsrIniFile ini(path);
        ini.WriteFont(u"MemoFont", saved);
        ASSERT_TRUE(ini.Save());
    }
    // WriteFont stores four keys and no charset, which is why reading below must supply 128.
    EXPECT_EQ(folder.Read(u"s.ini"_s),
              Utf8Bom("[MemoFont]\r\nFontName=ＭＳ Ｐゴシック\r\nFontSize=14\r\nFontBold=1\r\n"
                      "FontItalic=0\r\n\r\n"));
    UsrIniFile ini(path);
    // Starts at a value other than 128, so the check below proves that ReadFont filled it in.
    int charset = 0;
    const QFont read = ini.ReadFont(u"MemoFont", nullptr, &charset);
    EXPECT_EQ(read.family(), u"ＭＳ Ｐゴシック"_s);
    EXPECT_EQ(read.pointSize(), 14);
    EXPECT_TRUE(read.bold());
    EXPECT_FALSE(read.italic());
    EXPECT_FALSE(read.underline()) << "underline is never set";
    EXPECT_EQ(charset, 128);

    // Changes the store in memory only, as if the key had been in the file; a stored 0 is a real
    // value and must not be taken for missing.
    ini.WriteInteger(u"MemoFont", u"FontCharset", 0);
    ini.ReadFont(u"MemoFont", nullptr, &charset);
    EXPECT_EQ(charset, 0) << "a hand-edited charset is read";
}

// Each font property falls back on its own: the file gives italic, while name, size and bold come
// from the default font.
TEST(UsrIniFile, FontDefaultsComeFromTheDefaultFontOrFixedValues)
{
    TestFolder folder;
    UsrIniFile ini(folder.Write(u"s.ini"_s, Utf8Bom("[DateFont]\nFontItalic=1\nFontSize=0\n")));
    QFont base(u"Tahoma"_s, 9);
    base.setBold(true);
    int charset = 0;
    const QFont fromDefault = ini.ReadFont(u"DateFont", &base, &charset);
    EXPECT_EQ(fromDefault.family(), u"Tahoma"_s);
    EXPECT_EQ(fromDefault.pointSize(), 9) << "a size of 0 is taken as unset";
    EXPECT_TRUE(fromDefault.bold());
    EXPECT_TRUE(fromDefault.italic());
    EXPECT_EQ(charset, 128);

    // With neither a stored section nor a default font, the fixed values apply: 11 points, neither
    // bold nor italic.
    const QFont withoutDefault = ini.ReadFont(u"Missing", nullptr);
    EXPECT_EQ(withoutDefault.pointSize(), 11);
    EXPECT_FALSE(withoutDefault.bold());
    EXPECT_FALSE(withoutDefault.italic());
}

struct PlacementCase
{
    const char *name;
    const char *file;
    // With one monitor the window is pulled back onto the screen; with two the position is left
    // alone, since it may lie on the other one.
    int monitors;
    WindowPlacement expected;
};
void PrintTo(const PlacementCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadWindowPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

// A 1280 × 800 screen, defaults 720 × 540.
TEST_P(ReadWindowPlacementTest, PlacesAndClamps)
{
    TestFolder folder;
    const PlacementCase &c = GetParam();
    UsrIniFile ini(folder.Write(u"s.ini"_s, Utf8Bom(c.file)));
    // The starting bounds differ from every expected result, so a field that is not filled in
    // would show.
    WindowPlacement window { 1, 2, 100, 100, 0 };
    ini.ReadWindowPlacement(window, 720, 540, QRect(0, 0, 1280, 800), c.monitors);
    EXPECT_EQ(window.Left, c.expected.Left);
    EXPECT_EQ(window.Top, c.expected.Top);
    EXPECT_EQ(window.Width, c.expected.Width);
    EXPECT_EQ(window.Height, c.expected.Height);
    EXPECT_EQ(window.WindowState, c.expected.WindowState);
}

// Without a stored position the window is centred: (1280 - 720) / 2 = 280. On one monitor the left
// edge is corrected before the right, so a width of 1400 at 5 ends at 1280 - 1400 = -120. Halves
// are cut towards zero: (1280 - 1285) / 2 gives -2. Sums such as 2147483647 + 720 exceed an int,
// so they need a wider type before the result is brought back into range.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWindowPlacementTest,
    ::testing::Values(
        PlacementCase { "NoFileCentres", "", 1, { 280, 130, 720, 540, 0 } },
        PlacementCase {
            "Stored",
            "[General]\nWinLeft=10\nWinTop=20\nWinWidth=800\nWinHeight=600\nWinState=2\n",
            1,
            { 10, 20, 800, 600, 2 } },
        PlacementCase { "NegativeLeftSingleMonitor",
                        "[General]\nWinLeft=-50\nWinTop=-5\n",
                        1,
                        { 0, 0, 720, 540, 0 } },
        PlacementCase { "NegativeLeftTwoMonitors",
                        "[General]\nWinLeft=-50\nWinTop=-5\n",
                        2,
                        { -50, -5, 720, 540, 0 } },
        PlacementCase { "BeyondRightAndBottom",
                        "[General]\nWinLeft=1000\nWinTop=700\n",
                        1,
                        { 560, 260, 720, 540, 0 } },
        PlacementCase { "WiderThanScreenRightWinsOverLeft",
                        "[General]\nWinWidth=1400\nWinLeft=5\n",
                        1,
                        { -120, 130, 1400, 540, 0 } },
        PlacementCase { "WiderThanScreenCentredTruncates",
                        "[General]\nWinWidth=1285\n",
                        2,
                        { -2, 130, 1285, 540, 0 } },
        // Extreme stored values: computed without overflow, saturated to int.
        PlacementCase { "LargestLeftPulledBack",
                        "[General]\nWinLeft=2147483647\nWinTop=2147483647\n",
                        1,
                        { 560, 260, 720, 540, 0 } },
        PlacementCase { "SmallestWidthCentres",
                        "[General]\nWinWidth=-2147483648\nWinHeight=-2147483648\n",
                        1,
                        { 1073742464, 1073742224, -2147483647 - 1, -2147483647 - 1, 0 } },
        PlacementCase { "LargestSizeFromSmallestOrigin",
                        "[General]\nWinLeft=-2147483648\nWinTop=-2147483648\n"
                        "WinWidth=2147483647\nWinHeight=2147483647\n",
                        1,
                        { -2147482367, -2147482847, 2147483647, 2147483647, 0 } },
        PlacementCase { "LargestSizeTwoMonitorsUnclamped",
                        "[General]\nWinWidth=2147483647\nWinHeight=2147483647\n",
                        2,
                        { -1073741183, -1073741423, 2147483647, 2147483647, 0 } }),
    [](const auto &p) { return std::string(p.param.name); });

// A default size of 0 or below means that the window cannot be resized, so the stored 900 is
// ignored and its own 320 × 200 stays. The screen's origin is added after centring: 100 + 480 =
// 580 and 50 + 300 = 350.
TEST(UsrIniFile, ZeroDefaultKeepsTheWindowsOwnSizeAndScreenOriginCounts)
{
    TestFolder folder;
    UsrIniFile ini(folder.Write(u"s.ini"_s, Utf8Bom("[General]\nWinWidth=900\nWinHeight=900\n")));
    WindowPlacement window { 0, 0, 320, 200, 0 };
    ini.ReadWindowPlacement(window, 0, -1, QRect(100, 50, 1280, 800), 1);
    EXPECT_EQ(window.Width, 320);
    EXPECT_EQ(window.Height, 200);
    EXPECT_EQ(window.Left, 100 + (1280 - 320) / 2);
    EXPECT_EQ(window.Top, 50 + (800 - 200) / 2);
}

// The state is stored and then reset to normal in the caller's own variable, so a caller that
// still needs it must copy it first.
TEST(UsrIniFile, WriteWindowPlacementWritesStateAndNormalBounds)
{
    TestFolder folder;
    UsrIniFile ini(folder.FilePath(u"s.ini"_s));
    WindowPlacement maximised { 10, 20, 700, 500, WindowPlacement::Maximized };
    ini.WriteWindowPlacement(maximised);
    EXPECT_EQ(maximised.WindowState, WindowPlacement::Normal);
    ASSERT_EQ(ini.Sections().size(), 1);
    EXPECT_EQ(ini.Sections()[0].Lines,
              (QStringList { u"WinState=2"_s, u"WinLeft=10"_s, u"WinTop=20"_s, u"WinWidth=700"_s,
                             u"WinHeight=500"_s }));

    WindowPlacement minimised { 1, 2, 3, 4, WindowPlacement::Minimized };
    // Replaces the five lines from the first call. A minimised window is stored as normal, so it
    // does not start minimised the next time.
    ini.WriteWindowPlacement(minimised);
    EXPECT_EQ(minimised.WindowState, WindowPlacement::Normal);
    EXPECT_EQ(ini.ReadInteger(u"General", u"WinState", -1), 0) << "1 is never written";
}

// Item1, Item2 and so on are read in order up to the limit. A differs from a only in case and is
// skipped, while an empty or missing item ends the list, so b after the gap is not reached.
TEST(UsrIniFile, ItemsSkipCaseDuplicatesAndStopAtFirstEmpty)
{
    TestFolder folder;
    UsrIniFile ini(
        folder.Write(u"s.ini"_s,
                     Utf8Bom("[FindHistory]\nItem1=a\nItem2=A\nItem3=b\n"
                             "[Gap]\nItem1=a\nItem2=\nItem3=b\n[FindStrComboBox]\nItem1=z\n")));
    EXPECT_EQ(ini.ReadItems(u"FindStrComboBox"_s, u"FindHistory"_s, 20),
              (QStringList { u"a"_s, u"b"_s }));
    EXPECT_EQ(ini.ReadItems(u"FindStrComboBox"_s, u"Gap"_s, 20), QStringList { u"a"_s });
    EXPECT_EQ(ini.ReadItems(u"FindStrComboBox"_s, u"FindHistory"_s, 1), QStringList { u"a"_s });
    EXPECT_EQ(ini.ReadItems(u"FindStrComboBox"_s, QString(), 20), QStringList { u"z"_s })
        << "an empty section is the list's name";

    // Items up to the limit are written empty when the list is shorter, which clears entries left
    // over from a longer list; the first empty one also ends the next read.
    ini.WriteItems(u"FindStrComboBox"_s, u"Out"_s, { u"x"_s, u"y"_s }, 4);
    EXPECT_EQ(ini.Sections().last().Lines,
              (QStringList { u"Item1=x"_s, u"Item2=y"_s, u"Item3="_s, u"Item4="_s }));
}

} // namespace
