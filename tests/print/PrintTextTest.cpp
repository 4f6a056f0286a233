// The texts and choices behind the printed pages: almanac pieces, era years, paper colours,
// the pages a choice asks for and the stored print choices.
#include "AlmanacParts.h"
#include "PaperColors.h"
#include "PrintPages.h"
#include "TestFolder.h"
#include "Wareki.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One almanac line and the three parts expected from it. The name becomes part of the test's name,
// so it must be unique and made of letters and digits only.
struct AlmanacCase
{
    const char *name;
    const char16_t *line;
    const char16_t *oldDate;
    const char16_t *rokuyo;
    const char16_t *seasonal;
};
// GoogleTest finds this function through the argument's type, so it has to stay in the namespace
// of AlmanacCase. Failures then show the case's name.
void PrintTo(const AlmanacCase &c, std::ostream *os)
{
    *os << c.name;
}

class AlmanacPartsTest : public testing::TestWithParam<AlmanacCase>
{
};

// In the first case " 2月 6日 戊寅 先勝 春社日" loses its padding and gains 旧, giving 旧2月6日; 戊寅 is dropped,
// 先勝 is the rokuyo and the rest is seasonal. Two seasonal words stay together in one string. A
// line without a rokuyo gives three empty parts, even though it has a date.
TEST_P(AlmanacPartsTest, Splits)
{
    const AlmanacCase &c = GetParam();
    const AlmanacParts parts = SplitAlmanacLine(QString::fromUtf16(c.line));
    EXPECT_EQ(parts.OldDate, QString::fromUtf16(c.oldDate));
    EXPECT_EQ(parts.Rokuyo, QString::fromUtf16(c.rokuyo));
    EXPECT_EQ(parts.Seasonal, QString::fromUtf16(c.seasonal));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, AlmanacPartsTest, testing::Values(
    AlmanacCase{"PaddedBoth",   u" 2月 6日 戊寅 先勝 春社日",   u"旧2月6日",   u"先勝", u"春社日"},
    AlmanacCase{"NoSeasonal",   u"11月20日 甲子 赤口",          u"旧11月20日", u"赤口", u""},
    AlmanacCase{"LeapMonth",    u"閏2月 1日 己卯 友引",         u"旧閏2月1日", u"友引", u""},
    AlmanacCase{"TwoSeasonal",  u" 8月 7日 癸丑 大安 秋分 秋社日", u"旧8月7日", u"大安", u"秋分 秋社日"},
    AlmanacCase{"Empty",        u"",                            u"",           u"",     u""},
    AlmanacCase{"NoRokuyo",     u" 2月 6日 戊寅",               u"",           u"",     u""}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

TEST(Wareki, EraYearsAndChanges)
{
    // An era's first year is written 元年, not 1年, and the era changes on the exact day: 30 April
    // 2019 is still 平成31年, the next day 令和元年.
    EXPECT_EQ(WarekiYear(QDate(2025, 2, 1)), u"令和7年");
    EXPECT_EQ(WarekiYear(QDate(2019, 4, 30)), u"平成31年");
    EXPECT_EQ(WarekiYear(QDate(2019, 5, 1)), u"令和元年");
    EXPECT_EQ(WarekiYear(QDate(1989, 1, 7)), u"昭和64年");
    EXPECT_EQ(WarekiYear(QDate(1926, 12, 25)), u"昭和元年");
    // Dates before the eras it knows give an empty string.
    EXPECT_EQ(WarekiYear(QDate(1850, 1, 1)), u"");
    EXPECT_EQ(WarekiOfMonth(2019, 5), u"令和元年");
    EXPECT_EQ(WarekiOfMonth(2019, 4), u"平成31年");
    // A month is given both names only if the era changes inside it, as on 8 January 1989. May
    // 2019 has one name because the new era began on the 1st.
    EXPECT_EQ(WarekiOfMonth(1989, 1), u"昭和64年・平成元年");
    EXPECT_EQ(WarekiOfYear(2019), u"平成31年・令和元年");
    // Only one name here, as nothing is given for the part of the year before Meiji.
    EXPECT_EQ(WarekiOfYear(1868), u"明治元年");
}

TEST(PaperColors, LightScreenColoursGiveWayOnPaper)
{
    ColorTable colors = DefaultColors();
    PaperColors paper = MakePaperColors(colors);
    // The screen's white weekdays and yellow anniversary mark would vanish on paper.
    EXPECT_GE(ContrastOnWhite(paper.Text), 3.0);
    // A contrast of 3.0 is the least accepted; the exact replacement colour is left open.
    EXPECT_GE(ContrastOnWhite(paper.Saturday), 3.0);
    EXPECT_GE(ContrastOnWhite(paper.Marks[2]), 3.0);
    // Colours that read on white are the user's own.
    EXPECT_EQ(paper.Holiday, QColor(255, 0, 0));
    EXPECT_EQ(paper.Marks[1], QColor(0, 128, 0));
    EXPECT_EQ(paper.MoonShadow, QColor(0, 0, 128));
    colors[ColorIndex::Week6] = 0xA00000; // 0x00BBGGRR: a dark blue Saturday
    paper = MakePaperColors(colors);
    EXPECT_EQ(paper.Saturday, QColor(0, 0, 0xA0));
    // Weekdays count from 1 for Sunday to 7 for Saturday. The second argument marks a holiday and
    // wins over Saturday's colour, while Sunday has the holiday colour without it.
    EXPECT_EQ(paper.DayColor(7, false), paper.Saturday);
    EXPECT_EQ(paper.DayColor(1, false), paper.Holiday);
    EXPECT_EQ(paper.DayColor(7, true), paper.Holiday);
    EXPECT_EQ(paper.DayColor(3, false), paper.Text);
}

TEST(PrintPages, PagesForEachKind)
{
    PrintChoices choices;
    choices.Months = 3;
    QList<PageRequest> pages = PagesFor(choices, QDate(2024, 11, 20));
    ASSERT_EQ(pages.size(), 3);
    // Month pages are dated the 1st whatever day is asked for, and the count runs on over the end
    // of the year.
    EXPECT_EQ(pages[0].Date, QDate(2024, 11, 1));
    EXPECT_EQ(pages[2].Date, QDate(2025, 1, 1));
    choices.Kind = PageKind::Year;
    // Months is still 3 here, but it counts for month pages only: year and week give a single
    // page.
    pages = PagesFor(choices, QDate(2024, 11, 20));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].Kind, PageKind::Year);
    EXPECT_EQ(pages[0].Date.year(), 2024);
    choices.Kind = PageKind::Week;
    pages = PagesFor(choices, QDate(2024, 11, 20));
    ASSERT_EQ(pages.size(), 1);
    // The week request keeps the day as given. Its first day depends on the week start in the
    // print options, which PagesFor does not get.
    EXPECT_EQ(pages[0].Date, QDate(2024, 11, 20));
}

TEST(PrintChoices, RoundTripAndOlderFiles)
{
    TestFolder folder;
    const QString path = folder.Write(u"Lorvane.INI"_s, "[Option]\r\nWeekStart=2\r\n");
    {
        // A file written before printing existed: every choice is the default.
        const UsrIniFile ini(path);
        const PrintChoices choices = ReadPrintChoices(ini);
        EXPECT_EQ(choices.Kind, PageKind::Month);
        EXPECT_EQ(choices.Months, 1);
        EXPECT_EQ(choices.Orientation, QPageLayout::Portrait);
        EXPECT_TRUE(choices.Categories[0] && choices.Categories[3]);
        EXPECT_TRUE(choices.Wareki);
    }
    PrintChoices changed;
    changed.Kind = PageKind::Week;
    changed.Months = 6;
    changed.Orientation = QPageLayout::Landscape;
    // Mixed values, so that flags stored in the wrong order or all alike would be noticed.
    changed.Categories = { true, false, true, false };
    changed.OldDate = false;
    changed.Wareki = false;
    {
        UsrIniFile ini(path);
        WritePrintChoices(ini, changed);
        ASSERT_TRUE(ini.Save());
    }
    // A new reader on the same path, so the values compared below come from the saved file and not
    // from the object that wrote them.
    const UsrIniFile ini(path);
    const PrintChoices back = ReadPrintChoices(ini);
    EXPECT_EQ(back.Kind, PageKind::Week);
    EXPECT_EQ(back.Months, 6);
    EXPECT_EQ(back.Orientation, QPageLayout::Landscape);
    EXPECT_EQ(back.Categories, changed.Categories);
    EXPECT_FALSE(back.OldDate);
    // Terms was not touched in the changed choices, so its default has to survive the trip as
    // well.
    EXPECT_TRUE(back.Terms);
    EXPECT_FALSE(back.Wareki);
    EXPECT_EQ(ini.ReadInteger(u"Option", u"WeekStart", 0), 2); // other sections kept
}

TEST(PrintChoices, OutOfRangeValuesReadAsDefaults)
{
    TestFolder folder;
    const UsrIniFile ini(folder.Write(u"Lorvane.INI"_s, "[Print]\r\nPageKind=7\r\nMonths=500\r\n"));
    const PrintChoices choices = ReadPrintChoices(ini);
    // The two values are handled differently: an unknown page kind falls back to the month page,
    // while 500 months is cut to the upper limit and does not go back to the default of 1.
    EXPECT_EQ(choices.Kind, PageKind::Month);
    EXPECT_EQ(choices.Months, kMaxPrintMonths);
}

} // namespace
