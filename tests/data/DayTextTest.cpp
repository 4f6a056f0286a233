// Keys, the texts of a day, and the week view's commit.
#include "DayText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Has one holiday, 1 January 2024, and one day without almanac text, 3 February, so that the table
// below can reach each combination by its date alone.
class FakeCalendar : public CalendarTextSource
{
public:
    QString HolidayName(int year, int month, int day) const override
    {
        return year == 2024 && month == 1 && day == 1 ? u"元日"_s : QString();
    }
    QString AlmanacText(int, int month, int day) const override
    {
        return month == 2 && day == 3 ? QString() : u"11月20日 甲子 大安"_s;
    }
};

} // namespace

// Two digits of category, four of year, two each of month and day, padded with zeros. Year 0 gives
// 0000, as in the keys of category 2.
TEST(EntryKeyTest, FormatsCategoryYearMonthDay)
{
    EXPECT_EQ(EntryKey(1, 2024, 3, 5), u"0120240305"_s);
    EXPECT_EQ(EntryKey(2, 0, 2, 14), u"0200000214"_s);
    EXPECT_EQ(EntryKey(0, 987, 1, 9), u"0009870109"_s);
    EXPECT_EQ(EntryKey(0, 12345, 1, 9), u"00123450109"_s); // wider, as the format gives
}

// Year and category are read from their places even when the line is no valid entry: 1020240101=x
// fails the shape but still gives 2024 and 10. Where the digits cannot be read the results are
// 9999 and 99.
TEST(EntryLineTest, ShapeYearAndCategory)
{
    // clang-format off
    struct Case { QString line; bool shape; int year; int category; };
    const Case cases[] = {
        {u"0020240101=x"_s, true, 2024, 0},
        {u"1020240101=x"_s, false, 2024, 10},
        {u"0020240101"_s, false, 2024, 0},
        {u"00202401011x"_s, false, 2024, 0},
        {u"0abc"_s, false, 9999, 99},
        {u"hello"_s, false, 9999, 99},
        {u""_s, false, 9999, 99},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(IsEntryLineShape(c.line), c.shape);
        EXPECT_EQ(EntryYearOf(c.line), c.year);
        EXPECT_EQ(EntryCategoryOf(c.line), c.category);
    }
}

TEST(EntryLineTest, LineBreaksTravelAsBackslashN)
{
    // CR LF, LF and CR each become one backslash-n, so the kind of break is lost and all come back
    // as LF.
    EXPECT_EQ(MemoTextToStored(u"a\r\nb\nc\rd"_s), u"a\\nb\\nc\\nd"_s);
    EXPECT_EQ(StoredToMemoText(u"a\\nb"_s), u"a\nb"_s);
    // There is no other escape: a typed backslash-n reads back as a line break.
    EXPECT_EQ(StoredToMemoText(MemoTextToStored(u"C:\\new"_s)), u"C:\new"_s);
}

TEST(DayTextTest, StoredKindsReadTheFirstMatchingLine)
{
    const EntryList list(QStringList { u"0020240305=one"_s, u"0120240305=two"_s,
                                       u"0200000305=three"_s, u"0020240305=later"_s });
    EXPECT_EQ(GetDayText(0, 2024, 3, 5, list), u"one"_s);
    EXPECT_EQ(GetDayText(1, 2024, 3, 5, list), u"two"_s);
    EXPECT_EQ(GetDayText(2, 0, 3, 5, list), u"three"_s);
    EXPECT_EQ(GetDayText(0, 2024, 3, 6, list), QString());
    EXPECT_EQ(GetDayText(0, 2024, 3, 5, EntryList()), QString());
}

// The parts are joined by CR LF in the order holiday, almanac, information, with no break for a
// part left out. The stored backslash-n in the information is not turned into a line break here.
TEST(DayTextTest, CalendarTextJoinsHolidayAlmanacAndInformation)
{
    const FakeCalendar calendar;
    const InfoList info(QStringList { u"2024/01/01=初詣\\n行事"_s, u"2024/01/02="_s });
    CalendarTextInputs withKoyomi { &calendar, &info, true };
    CalendarTextInputs withoutKoyomi { &calendar, &info, false };
    // clang-format off
    struct Case { const char *name; int kind; CalendarTextInputs inputs; int month, day; QString text; };
    const Case cases[] = {
        {"all three", 3, withKoyomi, 1, 1, u"元日\r\n旧11月20日 甲子 大安\r\n初詣\\n行事"_s},
        {"option off", 3, withoutKoyomi, 1, 1, u"元日\r\n初詣\\n行事"_s},
        {"kind 4 never has the almanac", 4, withKoyomi, 1, 1, u"元日\r\n初詣\\n行事"_s},
        {"empty almanac still gives 旧", 3, withKoyomi, 2, 3, u"旧"_s},
        {"empty information is left out", 3, withKoyomi, 1, 2, u"旧11月20日 甲子 大安"_s},
        {"nothing", 4, withKoyomi, 1, 2, QString()},
        {"no sources", 3, CalendarTextInputs{nullptr, nullptr, false}, 1, 1, QString()},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetDayText(c.kind, 2024, c.month, c.day, EntryList(), c.inputs), c.text);
    }
}

TEST(DayTextTest, SetDayTextAddsReplacesAndRemoves)
{
    EntryList list(QStringList { u"0020240305=old"_s, u"hello"_s, u"0020240305=twin"_s });
    // Only the first line with the key is replaced, in its place; the twin below it stays. A key
    // not yet in the list is added at the end.
    SetDayText(list, 0, 2024, 3, 5, u"new"_s);
    SetDayText(list, 1, 2024, 3, 5, u"a\\nb"_s);
    EXPECT_EQ(list.Lines(),
              (QStringList { u"0020240305=new"_s, u"hello"_s, u"0020240305=twin"_s,
                             u"0120240305=a\\nb"_s }));
    SetDayText(list, 0, 2024, 3, 5, QString());
    EXPECT_EQ(GetDayText(0, 2024, 3, 5, list), u"twin"_s); // the next line of the key shows
    const QStringList before = list.Lines();
    // Day 0, kind 3, which is not stored, and removing a day that has no line must all leave the
    // list untouched.
    SetDayText(list, 0, 2024, 3, 0, u"x"_s);
    SetDayText(list, 3, 2024, 3, 5, u"x"_s);
    SetDayText(list, 0, 2024, 3, 9, QString());
    EXPECT_EQ(list.Lines(), before);
}

TEST(DayTextTest, CommitWeekStoresDirtyCellsAndClearsEveryFlag)
{
    EntryList list;
    WeekCellText cells[7];
    for (int i = 0; i < 7; ++i)
        cells[i] = WeekCellText { 2024, 3, 1 + i, u"t%1"_s.arg(i), i % 2 == 0 };
    // The cells at 0, 2, 4 and 6 are dirty, so days 1, 3, 5 and 7 are stored. The cells carry the
    // year 2024, but for category 2 the key is written with 0000.
    CommitWeek(list, 2, cells);
    EXPECT_EQ(list.Lines(),
              (QStringList { u"0200000301=t0"_s, u"0200000303=t2"_s, u"0200000305=t4"_s,
                             u"0200000307=t6"_s }));
    for (const WeekCellText &cell : cells)
        EXPECT_FALSE(cell.Dirty);

    // Kind 3 cannot be stored, so the list keeps its four lines, yet the flag is cleared all the
    // same.
    cells[1].Dirty = true;
    CommitWeek(list, 3, cells);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_FALSE(cells[1].Dirty);
}

// Lines are chosen by category, year and month, without a look at the day, so 0020240332 is
// collected too. Category 2 matches by month with the year 0000, whichever year is asked for.
TEST(DayTextTest, MonthCollectionTakesPrefixesInListOrder)
{
    const EntryList list(QStringList {
        u"0020240305=a"_s, u"0020240405=other month"_s, u"0200000305=anniv"_s, u"0120240331=b"_s,
        u"0020240305=later"_s, u"0120230301=other year"_s, u"0020240332=bad day"_s });
    const MonthEntries month = CollectMonthEntries(list, 2024, 3);
    EXPECT_EQ(month.Lists[0],
              (QStringList { u"0020240305=a"_s, u"0020240305=later"_s, u"0020240332=bad day"_s }));
    EXPECT_EQ(month.Lists[1], QStringList { u"0120240331=b"_s });
    EXPECT_EQ(month.Lists[2], QStringList { u"0200000305=anniv"_s });

    // Index 0 is day 1, so day 5 is found at index 4. The line for day 32 has no place among the
    // 31 and is dropped.
    const QStringList days = DayTextsOfMonth(month.Lists[0], 31);
    ASSERT_EQ(days.size(), 31);
    EXPECT_EQ(days[4], u"later"_s); // a later line of the same day replaces an earlier one
    // Joining all days gives just this one text, which proves that the other thirty are empty.
    EXPECT_EQ(days.join(QString()), u"later"_s);
}
