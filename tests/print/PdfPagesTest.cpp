// The pages written to PDF and read back with poppler: page count and size, the month's
// holidays and rokuyo as searchable text, notes only when asked, clipped notes marked.
#include "Koyomi.h"
#include "PdfText.h"
#include "PrintDay.h"
#include "PrintPages.h"
#include "ProgramFonts.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The note ends in おしまい, so finding that word in a page's text shows that the note was printed to
// its end, and missing it shows that it was cut.
const QString kLongNote
    = u"長いメモの一行目です。ここから先は月のマスに収まらないほど長く書いてあります。"
      "週のページでは最後まで印刷されるはずの文章で、結びの言葉は「おしまい」"_s;

// Holds what the page tests share: the almanac library loaded from the program's folder, print
// options and four notes. Tests change the options member before calling Write, which passes it on
// to WritePdf.
class PdfPagesTest : public testing::Test
{
protected:
    PdfPagesTest()
        : koyomi(QCoreApplication::applicationDirPath())
    {
        InstallFontSubstitutes();
        // This file is never written, so the options start out as the defaults.
        const UsrIniFile none(folder.FilePath(u"none.INI"_s));
        options = ReadPrintOptions(none, DefaultApplicationFont());
        // Two digits of category, then yyyyMMdd. 0120250214 is category 1 on 2025-02-14, and
        // 0200000222 is category 2 on 22 February with year 0. The doubled backslash stores a
        // backslash and an n, which the page has to show as a line break.
        entries.Assign({ u"0020250211=歯医者 10時\\n持ち物: 保険証"_s, u"0020250203="_s + kLongNote,
                         u"0120250214=花屋に寄る"_s, u"0200000222=猫の日"_s });
    }

    // Writes the pages and returns the path.
    QString Write(const QList<PageRequest> &pages, bool notes)
    {
        // Without notes the calendar gets a null entry list, though the fixture's entries stay
        // filled.
        PrintCalendar calendar(&koyomi, notes ? &entries : nullptr, nullptr, options.MoonHour);
        const QString path = folder.FilePath(u"out.pdf"_s);
        QString error;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The path comes back even after a failed write.
        EXPECT_TRUE(WritePdf(path, pages, options, calendar, &error)) << error.toStdString();
        return path;
    }

    TestFolder folder;
    KoyomiUnit koyomi;
    PrintOptions options;
    EntryList entries;
};

// Fails with the loader's own message, which tells a missing library from wrong text on a page.
TEST_F(PdfPagesTest, LibraryIsThere)
{
    ASSERT_TRUE(koyomi.Ready) << koyomi.LoadError.toStdString();
}

TEST_F(PdfPagesTest, MonthPageHasHolidaysRokuyoAndOldDates)
{
    const QString path = Write({ { PageKind::Month, QDate(2025, 2, 1) } }, false);
    const PdfFacts facts = ReadPdfFacts(path);
    EXPECT_EQ(facts.Pages, 1);
    EXPECT_NEAR(facts.PageSize.width(), 595, 1);
    EXPECT_NEAR(facts.PageSize.height(), 842, 1);
    const QString text = ReadPdfText(path);
    // Besides February 2025 itself, the page names the months before and after it. The 23rd is a
    // Sunday, hence the substitute holiday.
    for (const QString &expected :
         { u"建国記念の日"_s, u"天皇誕生日"_s, u"振替え休日"_s, u"2025年"_s, u"令和7年"_s,
           u"2025年1月"_s, u"2025年3月"_s, u"旧1月6日"_s, u"立春"_s, u"節分"_s, u"雨水"_s }) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // 2025-02-01 is 仏滅, 02-03 赤口, 02-04 先勝 (the library's answers, as the window shows).
    const QString layout = ReadPdfText(path, 1, 1, true);
    // Layout mode keeps what stands side by side on one line, so a day's number can be matched
    // with the rokuyo next to it.
    EXPECT_TRUE(layout.contains(QRegularExpression(u"1\\s+仏滅"_s)));
    EXPECT_TRUE(layout.contains(QRegularExpression(u"3\\s+赤口"_s)));
    EXPECT_TRUE(layout.contains(QRegularExpression(u"4\\s+先勝"_s)));
    EXPECT_FALSE(text.contains(u"歯医者"_s));
}

TEST_F(PdfPagesTest, NotesOnlyWhenAskedAndOfChosenCategories)
{
    QString text = ReadPdfText(Write({ { PageKind::Month, QDate(2025, 2, 1) } }, true));
    EXPECT_TRUE(text.contains(u"歯医者"_s));
    EXPECT_TRUE(text.contains(u"持ち物: 保険証"_s)); // the stored line break
    EXPECT_TRUE(text.contains(u"花屋に寄る"_s));
    EXPECT_TRUE(text.contains(u"猫の日"_s)); // an anniversary, stored with year 0
    // Too long for its cell: cut, and marked.
    EXPECT_FALSE(text.contains(u"おしまい"_s));
    EXPECT_TRUE(text.contains(u"…"_s));

    // The flags go by the category digits of the entries: only index 1 stays on, which leaves the
    // note of the 14th and drops categories 0 and 2.
    options.Choices.Categories = { false, true, false, false };
    text = ReadPdfText(Write({ { PageKind::Month, QDate(2025, 2, 1) } }, true));
    EXPECT_FALSE(text.contains(u"歯医者"_s));
    EXPECT_TRUE(text.contains(u"花屋に寄る"_s));
    EXPECT_FALSE(text.contains(u"猫の日"_s));
}

TEST_F(PdfPagesTest, WeekPageShowsNotesInFull)
{
    // Any day of the week will do: Wednesday the 5th gives the page from the 2nd to the 8th.
    const QString path = Write({ { PageKind::Week, QDate(2025, 2, 5) } }, true);
    const QString text = ReadPdfText(path);
    EXPECT_TRUE(text.contains(u"2025年2月2日 〜 2月8日"_s)); // Sunday to Saturday
    EXPECT_TRUE(text.contains(u"おしまい"_s));
    EXPECT_TRUE(text.contains(u"［予定1］"_s));
    EXPECT_TRUE(text.contains(u"立春"_s));
    EXPECT_FALSE(text.contains(u"歯医者"_s)); // the 11th is in the next week

    // 2 February 2025 is a Sunday. With weeks starting on Monday it closes the week of 27 January,
    // where by default it would open a new one.
    options.StartWeekIndex = 1; // Monday
    EXPECT_TRUE(ReadPdfText(Write({ { PageKind::Week, QDate(2025, 2, 2) } }, true))
                    .contains(u"2025年1月27日 〜 2月2日"_s));
}

TEST_F(PdfPagesTest, YearPageAndLandscape)
{
    options.Choices.Orientation = QPageLayout::Landscape;
    QList<PageRequest> pages { { PageKind::Year, QDate(2024, 1, 1) } };
    const QString path = Write(pages, false);
    const PdfFacts facts = ReadPdfFacts(path);
    EXPECT_EQ(facts.Pages, 1);
    EXPECT_NEAR(facts.PageSize.width(), 842, 1);
    EXPECT_NEAR(facts.PageSize.height(), 595, 1);
    const QString text = ReadPdfText(path);
    for (const QString &expected :
         { u"2024年"_s, u"令和6年"_s, u"1月"_s, u"12月"_s, u"8日 成人の日"_s, u"20日 春分の日"_s,
           u"22日 秋分の日"_s, u"23日 勤労感謝の日"_s }) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

TEST_F(PdfPagesTest, ManyPagesAndAFailedWrite)
{
    PrintChoices choices;
    choices.Months = 3;
    // Starting from 3 November, the pages are November, December and January, so the third already
    // belongs to 2026.
    const QString path = Write(PagesFor(choices, QDate(2025, 11, 3)), false);
    EXPECT_EQ(ReadPdfFacts(path).Pages, 3);
    EXPECT_TRUE(ReadPdfText(path, 3, 3).contains(u"2026年"_s));

    PrintCalendar calendar(&koyomi, nullptr, nullptr, 21);
    QString error;
    // The target folder does not exist. The write has to fail with a message and must not create
    // the folder.
    EXPECT_FALSE(WritePdf(folder.FilePath(u"missing/out.pdf"_s),
                          { { PageKind::Year, QDate(2025, 1, 1) } }, options, calendar, &error));
    EXPECT_TRUE(error.contains(u"書き込めませんでした"_s));
    EXPECT_FALSE(QFile::exists(folder.FilePath(u"missing"_s)));
}

} // namespace
