// Another program changes the data file between our load and our save: the save asks and
// does what the user answered, and never overwrites silently.
#include "EntryStore.h"

#include "DayText.h"
#include "MessageRecorder.h"
#include "TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kOurs = "0020240101=base\r\n";
const QByteArray kTheirs = "0020240101=theirs\r\n0020240102=from the other machine\r\n";

struct DiskChangeCase
{
    const char *name;
    bool localChange;
    std::optional<DiskChangeAnswer> answer; // nullopt: no question was set up
    bool flushResult;
    QByteArray dataFileAfter;
    QByteArray elsewhereAfter; // the chosen file, empty when none is written
};

} // namespace

TEST(DiskChangeTest, CloseTimeSaveAfterAnotherWriter)
{
    const QByteArray oursEdited = "0020240101=base\r\n0020240103=local\r\n";
    // clang-format off
    const DiskChangeCase cases[] = {
        {"no local change: nothing is written", false, DiskChangeAnswer::Overwrite, true, kTheirs, {}},
        {"merge", true, DiskChangeAnswer::Merge, true,
         "0020240101=base\\ntheirs\r\n0020240102=from the other machine\r\n0020240103=local\r\n", {}},
        {"overwrite", true, DiskChangeAnswer::Overwrite, true, oursEdited, {}},
        {"save elsewhere", true, DiskChangeAnswer::SaveElsewhere, true, kTheirs, oursEdited},
        {"cancel", true, DiskChangeAnswer::Cancel, false, kTheirs, {}},
        {"no question: refused", true, std::nullopt, false, kTheirs, {}},
    };
    // clang-format on
    for (const DiskChangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MessageRecorder messages;
        const QString dataFile = folder.Write(u"LV_DATA.TXT"_s, kOurs);
        const QString elsewhere = folder.FilePath(u"MINE.TXT"_s);
        EntryStore store;
        store.SetDataFile(dataFile);
        ASSERT_TRUE(store.LoadEntryFile());
        int asked = 0;
        if (c.answer) {
            store.SetDiskChangeQuestion([&](const QString &path) {
                EXPECT_EQ(path, dataFile);
                ++asked;
                return *c.answer;
            });
        }
        if (c.localChange) {
            SetDayText(store.Entries(), 0, 2024, 1, 3, u"local"_s);
            store.SetEntriesModified();
        }
        folder.Write(u"LV_DATA.TXT"_s, kTheirs);

        const ChooseSaveFile chooser = [&](const QString &, const QString &) { return elsewhere; };
        EXPECT_EQ(store.FlushEntries(SaveOptions {}, chooser), c.flushResult);
        EXPECT_EQ(asked, c.localChange && c.answer ? 1 : 0);
        EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), c.dataFileAfter);
        EXPECT_EQ(QFile::exists(elsewhere), !c.elsewhereAfter.isEmpty());
        if (!c.elsewhereAfter.isEmpty()) {
            EXPECT_EQ(folder.Read(u"MINE.TXT"_s), c.elsewhereAfter);
            EXPECT_EQ(store.DataFile(), elsewhere);
        }
        if (!c.answer && c.localChange) {
            EXPECT_EQ(messages.Messages.size(), 1);
        }
    }
}

// The merge sorts the joined lines as a merge does; a hand-edited line that is no entry
// must still go after the entries, or the next start would reject the merged file.
TEST(DiskChangeTest, AMergedSaveStillPassesTheFirstLineCheck)
{
    TestFolder folder;
    const QString dataFile = folder.Write(u"LV_DATA.TXT"_s, "0020240101=base\r\n00000\r\n");
    EntryStore store;
    store.SetDataFile(dataFile);
    ASSERT_TRUE(store.LoadEntryFile());
    store.SetDiskChangeQuestion([](const QString &) { return DiskChangeAnswer::Merge; });
    SetDayText(store.Entries(), 0, 2024, 1, 3, u"local"_s);
    store.SetEntriesModified();
    folder.Write(u"LV_DATA.TXT"_s, kTheirs);

    EXPECT_TRUE(store.FlushEntries(SaveOptions {}, {}));
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s),
              "0020240101=base\\ntheirs\r\n0020240102=from the other machine\r\n"
              "0020240103=local\r\n00000\r\n");
    EntryStore next;
    next.SetDataFile(dataFile);
    EXPECT_TRUE(next.LoadEntryFile());
}

TEST(DiskChangeTest, OnlyARealChangeOfContentAsks)
{
    TestFolder folder;
    const QString dataFile = folder.Write(u"LV_DATA.TXT"_s, kOurs);
    EntryStore store;
    store.SetDataFile(dataFile);
    ASSERT_TRUE(store.LoadEntryFile());
    int asked = 0;
    store.SetDiskChangeQuestion([&](const QString &) {
        ++asked;
        return DiskChangeAnswer::Cancel;
    });
    SetDayText(store.Entries(), 0, 2024, 1, 3, u"local"_s);
    store.SetEntriesModified();

    // Rewritten with the same bytes and a new time, as sync tools do.
    QFile file(dataFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_FALSE(store.DataFileChangedOnDisk());
    EXPECT_TRUE(store.FlushEntries(SaveOptions {}, {}));
    // Our own save is no change either.
    SetDayText(store.Entries(), 0, 2024, 1, 4, u"more"_s);
    EXPECT_TRUE(store.FlushEntries(SaveOptions {}, {}));
    EXPECT_EQ(asked, 0);
    // A deleted file is written again without a question: nothing can be overwritten.
    QFile::remove(dataFile);
    EXPECT_TRUE(store.FlushEntries(SaveOptions {}, {}));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(folder.Read(u"LV_DATA.TXT"_s).contains("0020240104=more"));
}

TEST(DiskChangeTest, WhileRunningAndOnSwitch)
{
    TestFolder folder;
    const QString dataFile = folder.Write(u"LV_DATA.TXT"_s, kOurs);
    const QString other = folder.Write(u"OTHER.TXT"_s, "0020250101=other\r\n");
    EntryStore store;
    store.SetDataFile(dataFile);
    ASSERT_TRUE(store.LoadEntryFile());
    DiskChangeAnswer answer = DiskChangeAnswer::Cancel;
    store.SetDiskChangeQuestion([&](const QString &) { return answer; });
    SetDayText(store.Entries(), 0, 2024, 1, 3, u"local"_s);
    store.SetEntriesModified();
    folder.Write(u"LV_DATA.TXT"_s, kTheirs);

    // A refused question keeps the old file and the store: no switch.
    EXPECT_FALSE(store.SwitchDataFile(other, SaveOptions {}, {}));
    EXPECT_EQ(store.DataFile(), dataFile);
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), kTheirs);

    // The question at once, while running with unsaved changes.
    answer = DiskChangeAnswer::Merge;
    EXPECT_TRUE(store.ResolveDiskChangeNow(SaveOptions {}, {}));
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s),
              "0020240101=base\\ntheirs\r\n0020240102=from the other machine\r\n"
              "0020240103=local\r\n");
    EXPECT_FALSE(store.DataFileChangedOnDisk());
}
