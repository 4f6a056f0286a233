// Merging another data file, the year list, and moving past years into an archive.
#include "MergeArchive.h"
#include "EntryStore.h"

#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Checks three operations on the stored lines, each a ten-digit key (two of category, eight of
// date), an equals sign and a text. Merging takes usable lines from another file, sorts, and joins
// lines of one key. The year list is worked out from the stored dates, so a merge of older entries
// lengthens it. Archiving writes the entries before a given year to a file and drops them from the
// store only once that write has succeeded.
TEST(MergeTest, JoinsEntriesOfOneKeyInSortOrder)
{
    // clang-format off
    struct Case { const char *name; QStringList store; QByteArray file; int taken; QStringList result; };
    // Lines sort as whole strings, so texts under one key are sorted too: a stored c with b and a
    // from the file becomes a, b, c, separated by a literal backslash and n. Identical lines
    // collapse into one, which is why c stored twice comes back as a single c.
    const Case cases[] = {
        {"new text for a day", {u"0120240305=A"_s}, "0120240305=B\r\n", 1,
         {u"0120240305=A\\nB"_s}},
        {"already present lines", {u"0120240305=A"_s, u"0020240101=x"_s},
         "0020240101=x\r\n0120240305=A\r\n", 2, {u"0020240101=x"_s, u"0120240305=A"_s}},
        {"three of one key", {u"0020240101=c"_s}, "0020240101=b\r\n0020240101=a\r\n", 2,
         {u"0020240101=a\\nb\\nc"_s}},
        {"duplicates already stored are joined too",
         {u"0020240101=c"_s, u"0020240102=d"_s, u"0020240101=c"_s}, "0020240103=x\r\n", 1,
         {u"0020240101=c"_s, u"0020240102=d"_s, u"0020240103=x"_s}},
        {"category 3, short and key-less lines are skipped", {u"0020240101=x"_s},
         "0320240305=x\r\n0120240305\r\nhello\r\n9920240101=x\r\n0220240305=y\r\n", 1,
         {u"0020240101=x"_s, u"0220240305=y"_s}},
        {"first line is not tested separately", {}, "junk\r\n0020240101=x\r\n", 1,
         {u"0020240101=x"_s}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        EntryStore store;
        store.Entries().Assign(c.store);
        // The count is of lines accepted from the file, not of lines that are new: the two already
        // present lines still count as 2, and of the five lines in the category 3 case only the
        // last counts.
        EXPECT_EQ(store.MergeEntryFile(folder.Write(u"merge.txt"_s, c.file)), c.taken);
        EXPECT_EQ(store.Entries().Lines(), c.result);
        EXPECT_TRUE(store.EntriesModified());
        // The index follows the joined list.
        EXPECT_EQ(store.Entries().IndexOfKey(c.result.first().left(10)), 0);
    }
}

TEST(MergeTest, NothingToTakeChangesNothing)
{
    TestFolder folder;
    EntryStore store;
    // These lines are out of sort order, so a merge that sorted the list although it took nothing
    // would fail the comparison of the lines below.
    store.Entries().Assign({ u"0120240305=b"_s, u"0020240101=a"_s });
    EXPECT_EQ(store.MergeEntryFile(folder.FilePath(u"missing.txt"_s)), 0);
    // This file exists and has a line, but category 3 is not accepted, so it ends like the missing
    // file: count 0 and no modified flag.
    EXPECT_EQ(store.MergeEntryFile(folder.Write(u"empty.txt"_s, "0320240101=x\r\n")), 0);
    EXPECT_EQ(store.Entries().Lines(), (QStringList { u"0120240305=b"_s, u"0020240101=a"_s }));
    EXPECT_FALSE(store.EntriesModified());
}

TEST(MergeTest, ReportsTheCountOrThatThereWasNothing)
{
    MessageRecorder messages;
    ShowMergeResult(0);
    ShowMergeResult(3);
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Warning);
    EXPECT_EQ(messages.Messages[0].text, u"マージするデータがありません"_s);
    EXPECT_EQ(messages.Messages[1].kind, ShownMessage::Kind::Info);
    EXPECT_EQ(messages.Messages[1].text, u"3個の項目をマージしました"_s);
}

TEST(ArchiveYearsTest, FromLastYearDownToTheEarliestDatedEntry)
{
    // clang-format off
    struct Case { const char *name; QStringList lines; QStringList years; };
    // With 2025 as the current year the list starts at 2024 and runs down to the earliest dated
    // entry, 2021, including 2022, which has no entry. The 2025 entry adds nothing. An anniversary
    // is stored under year 0000, so counting it would stretch the list down to year 0.
    const Case cases[] = {
        {"2021 and 2023", {u"0020230101=x"_s, u"0120210505=y"_s, u"0020250101=z"_s},
         {u"2024"_s, u"2023"_s, u"2022"_s, u"2021"_s}},
        {"anniversaries do not count", {u"0200000214=x"_s, u"0020250101=z"_s}, {}},
        {"malformed lines do not count", {u"hello"_s, u"0abc=x"_s}, {}},
        {"empty store", {}, {}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FillArchiveYears(EntryList(c.lines), 2025), c.years);
    }
}

TEST(ArchiveYearsTest, MergeOfOlderYearsExtendsTheList)
{
    TestFolder folder;
    EntryStore store;
    store.Entries().Assign({ u"0020230101=x"_s, u"0120210505=y"_s });
    // The merged line moves the earliest year from 2021 to 2019, and 2020 appears as well because
    // gaps are filled.
    ASSERT_EQ(store.MergeEntryFile(folder.Write(u"old.txt"_s, "0020190301=old\r\n")), 1);
    EXPECT_EQ(FillArchiveYears(store.Entries(), 2025),
              (QStringList { u"2024"_s, u"2023"_s, u"2022"_s, u"2021"_s, u"2020"_s, u"2019"_s }));
}

class ArchiveTest : public ::testing::Test
{
protected:
    // Only the path of the data file is set here and nothing is written, so the file does not
    // exist on disk when a test begins. The refusal test relies on that.
    void SetUp() override
    {
        store.SetDataFile(folder.FilePath(u"LV_DATA.TXT"_s));
        store.Entries().Assign(lines);
    }

    // Two lines are older than 2025, and they stand between lines that have to stay. The list is
    // unsorted, so the tests also notice a change of order.
    const QStringList lines { u"0020250101=now"_s, u"0020240301=last year"_s,
                              u"0200000214=anniversary"_s, u"0119991231=old"_s,
                              u"0020260101=future"_s };
    // Members are destroyed in reverse order, so the folder and the recorder outlive the store
    // that uses them.
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
};

TEST_F(ArchiveTest, MovesPastYearsAndKeepsTheRestInOrder)
{
    // The first option asks for UTF-8, hence the byte order mark in the expected file. The archive
    // keeps list order, with 2024 before 1999, rather than sorting by date.
    ASSERT_TRUE(store.ArchiveOldEntries(folder.FilePath(u"archive.txt"_s), 2025, { true, {} }));
    EXPECT_EQ(folder.Read(u"archive.txt"_s),
              "\xEF\xBB\xBF"
              "0020240301=last year\r\n0119991231=old\r\n");
    EXPECT_EQ(
        store.Entries().Lines(),
        (QStringList { u"0020250101=now"_s, u"0200000214=anniversary"_s, u"0020260101=future"_s }));
    // The future entry moves from position 4 to 2 once two lines before it are gone, so an index
    // left from before the archive would answer wrongly here.
    EXPECT_EQ(store.Entries().IndexOfKey(u"0020260101"_s), 2);
    EXPECT_EQ(store.Entries().IndexOfKey(u"0020240301"_s), -1);
    EXPECT_TRUE(store.EntriesModified());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].text, u"整理保存が完了しました"_s);
}

TEST_F(ArchiveTest, NothingOldWritesAnEmptyFile)
{
    // 1990 lies before the oldest dated entry, 1999, and the anniversary's year 0000 does not make
    // it a past entry, so no line moves.
    ASSERT_TRUE(store.ArchiveOldEntries(folder.FilePath(u"archive.txt"_s), 1990, {}));
    EXPECT_EQ(folder.Read(u"archive.txt"_s), QByteArray());
    EXPECT_EQ(store.Entries().Lines(), lines);
}

TEST_F(ArchiveTest, RefusesTheDataFileUnderAnySpelling)
{
    // The second path differs as a string but names the same file, so comparing the two texts
    // alone would let it through.
    const QString spellings[] = { store.DataFile(), folder.Path() + u"/./LV_DATA.TXT"_s };
    for (const QString &path : spellings) {
        SCOPED_TRACE(path.toStdString());
        messages.Messages.clear();
        EXPECT_FALSE(store.ArchiveOldEntries(path, 2025, {}));
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Warning);
        EXPECT_EQ(messages.Messages[0].text, u"現データと同名のファイルには保存できません"_s);
        // Since the fixture never creates the data file, finding it here would mean that the
        // refusal came only after something had been written.
        EXPECT_FALSE(QFile::exists(store.DataFile()));
        EXPECT_EQ(store.Entries().Lines(), lines);
    }
}

TEST_F(ArchiveTest, FailedWriteKeepsTheEntries)
{
    // The folder "none" does not exist, so the file cannot be created. Entries must still be
    // complete afterwards, because the archive would otherwise be the only place for the removed
    // ones.
    EXPECT_FALSE(store.ArchiveOldEntries(folder.FilePath(u"none/archive.txt"_s), 2025, {}));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Error);
    EXPECT_EQ(messages.Messages[0].text, u"データの保存に失敗しました"_s);
    EXPECT_EQ(store.Entries().Lines(), lines);
    EXPECT_FALSE(store.EntriesModified());
}
