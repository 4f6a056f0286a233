/*
 * Exercises the almanac library through KoyomiUnit, which loads it from a given folder, and
 * AlmanacText, which asks it for one day's line. The first tests build a unit on a folder with a
 * missing, broken or foreign library and check Ready, the error message and, for two of them, the
 * empty text. The Almanac fixtures use the real library beside the test program and compare its
 * lines with known days.
 */
#include "Koyomi.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include <string>

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_WIN
const QString kLibraryFile = u"koyomi.dll"_s;
#else
const QString kLibraryFile = u"libkoyomi.so"_s;
#endif

TEST(KoyomiUnit, MissingLibrary)
{
    TestFolder folder;
    KoyomiUnit unit(folder.Path());
    EXPECT_FALSE(unit.Ready);
    // A file that is absent and one that is no library, as in the next test, give the same
    // message; a library that loads but lacks the functions gives another.
    EXPECT_EQ(unit.LoadError, u"DLLが読み込めません");
    EXPECT_EQ(AlmanacText(unit, 2024, 1, 1), u"");
}

TEST(KoyomiUnit, NotALibrary)
{
    TestFolder folder;
    folder.Write(kLibraryFile, "not a library");
    KoyomiUnit unit(folder.Path());
    EXPECT_FALSE(unit.Ready);
    EXPECT_EQ(unit.LoadError, u"DLLが読み込めません");
}

TEST(KoyomiUnit, LibraryWithoutTheExports)
{
    // Any loadable library that is not ours: a platform plugin of Qt under our file name.
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s);
    // The wildcards absorb the prefix and suffix that differ by platform, such as lib and .so.
    const QStringList found = plugins.entryList({ u"*offscreen*"_s }, QDir::Files);
    // first() needs a non-empty list, so a Qt installation without this plugin ends the test here.
    ASSERT_FALSE(found.isEmpty());
    TestFolder folder;
    ASSERT_TRUE(QFile::copy(plugins.filePath(found.first()), folder.FilePath(kLibraryFile)));
    KoyomiUnit unit(folder.Path());
    EXPECT_FALSE(unit.Ready);
    EXPECT_EQ(unit.LoadError, u"koyomi.dllの初期化に失敗しました");
    EXPECT_EQ(AlmanacText(unit, 2024, 1, 1), u"");
}

// Loads the library once per test suite instead of once per test. AlmanacLines inherits these
// functions, so it gets a load of its own; the pointer is valid only between set-up and tear-down.
class Almanac : public testing::Test
{
protected:
    static void SetUpTestSuite() { unit = new KoyomiUnit(QCoreApplication::applicationDirPath()); }
    static void TearDownTestSuite()
    {
        delete unit;
        unit = nullptr;
    }
    static KoyomiUnit *unit;
};
KoyomiUnit *Almanac::unit = nullptr;

TEST_F(Almanac, LibraryBesideTheProgram)
{
    EXPECT_TRUE(unit->Ready) << unit->LoadError.toStdString();
    EXPECT_EQ(unit->LoadError, u"");
}

TEST_F(Almanac, YearRange)
{
    // The almanac covers 1975 to 2050, both ends included; a day outside gives an empty text, not
    // an error.
    EXPECT_EQ(AlmanacText(*unit, 1974, 12, 31), u"");
    EXPECT_EQ(AlmanacText(*unit, 2051, 1, 1), u"");
    EXPECT_FALSE(AlmanacText(*unit, 1975, 1, 1).isEmpty());
    EXPECT_FALSE(AlmanacText(*unit, 2050, 12, 31).isEmpty());
}

struct AlmanacCase
{
    const char *name;
    int year, month, day;
    const char16_t *text;
};

void PrintTo(const AlmanacCase &c, std::ostream *os)
{
    *os << c.name;
}

// Almanac already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AlmanacLines : public Almanac, public testing::WithParamInterface<AlmanacCase>
{
};

TEST_P(AlmanacLines, Text)
{
    const AlmanacCase &c = GetParam();
    EXPECT_EQ(AlmanacText(*unit, c.year, c.month, c.day), QString::fromUtf16(c.text));
}

// The texts are compared blank for blank. Month and day are padded to two places, as in " 2月 6日",
// a leap month starts with 閏, and a day without a special name ends after the third part with no
// trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Examples, AlmanacLines,
    testing::Values(
        AlmanacCase { "Setsubun", 2024, 2, 3, u"12月24日 丁酉 大安 節分" },
        AlmanacCase { "Risshun", 2024, 2, 4, u"12月25日 戊戌 赤口 立春" },
        AlmanacCase { "Shunshanichi", 2024, 3, 15, u" 2月 6日 戊寅 先勝 春社日" },
        AlmanacCase { "HiganIri", 2024, 3, 17, u" 2月 8日 庚辰 先負 春彼岸入" },
        AlmanacCase { "Shunbun", 2024, 3, 20, u" 2月11日 癸未 赤口 春分" },
        AlmanacCase { "Hachijuhachiya", 2024, 5, 1, u" 3月23日 乙丑 先勝 八十八夜" },
        AlmanacCase { "NatsuDoyo", 2024, 7, 19, u" 6月14日 甲申 先勝 夏土用" },
        AlmanacCase { "Nihyakutoka", 2024, 8, 31, u" 7月28日 丁卯 仏滅 二百十日" },
        AlmanacCase { "Shushanichi", 2024, 9, 21, u" 8月19日 戊子 友引 秋社日" },
        // A 社日 keeps the term or higan day before it, one space apart.
        AlmanacCase { "ShanichiOnShubun", 1978, 9, 23, u" 8月21日 戊子 仏滅 秋分 秋社日" },
        AlmanacCase { "ShanichiOnHiganIri", 1976, 3, 17, u" 2月17日 戊辰 赤口 春彼岸入 春社日" },
        AlmanacCase { "LeapMonth", 2023, 3, 22, u"閏2月 1日 己卯 友引" },
        AlmanacCase { "NewYear", 2024, 1, 1, u"11月20日 甲子 赤口" },
        // 癸卯 in Shift-JIS (E1 A1 89 4B) is also valid UTF-8: still read as Shift-JIS.
        AlmanacCase { "BytesThatLookLikeUtf8", 2025, 2, 3, u" 1月 6日 癸卯 赤口 立春" }),
    [](const auto &p) { return std::string(p.param.name); });

} // namespace
