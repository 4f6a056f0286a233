// The data file read on a worker thread at start-up: the store must end up exactly as a
// load made on the spot would leave it, also when the file changed or another file was
// chosen meanwhile.
#include "DataFilePrefetch.h"

#include "EntryStore.h"
#include "MessageRecorder.h"
#include "TestFolder.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// Replaces the file as a save does (a new file renamed over it), so that only the content
// and the file's identity tell the versions apart.
void ReplaceFile(const TestFolder &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.Write(name + u".new"_s, bytes);
    QFile::remove(folder.FilePath(name));
    ASSERT_TRUE(QFile::rename(path, folder.FilePath(name)));
}

} // namespace

TEST(DataFilePrefetchTest, TheStoreIsAsAfterADirectLoad)
{
    TestFolder folder;
    const QString path
        = folder.Write(u"LV_DATA.TXT"_s, kUtf8Bom + "0020240101=表\r\n0120240102=b\r\n");
    DataFilePrefetch prefetch;
    prefetch.Start(path);
    EntryStore store;
    store.SetDataFile(path);
    store.SetEntriesModified();
    ASSERT_TRUE(store.LoadEntryFile(prefetch.Take(path)));

    EXPECT_EQ(store.Entries().Lines(), (QStringList { u"0020240101=表"_s, u"0120240102=b"_s }));
    EXPECT_EQ(store.Entries().ValueOf(u"0120240102"_s), u"b"_s);
    EXPECT_EQ(store.DataFileEncoding(), TextEncoding::Utf8Bom);
    EXPECT_FALSE(store.EntriesModified());
    EXPECT_FALSE(store.DataFileChangedOnDisk());
}

// Whenever the worker read the file, before or after the change, the store must hold what
// is on disk when it loads, and must not take that version for a change made behind its back.
TEST(DataFilePrefetchTest, AFileReplacedAfterTheStartIsReadAgain)
{
    TestFolder folder;
    const QString path = folder.Write(u"LV_DATA.TXT"_s, "0020240101=old\r\n");
    DataFilePrefetch prefetch;
    prefetch.Start(path);
    ReplaceFile(folder, u"LV_DATA.TXT"_s, "0020240101=restored\r\n0020240102=x\r\n");
    EntryStore store;
    store.SetDataFile(path);
    ASSERT_TRUE(store.LoadEntryFile(prefetch.Take(path)));

    EXPECT_EQ(store.Entries().Lines(),
              (QStringList { u"0020240101=restored"_s, u"0020240102=x"_s }));
    EXPECT_FALSE(store.DataFileChangedOnDisk());
}

struct CurrentCase
{
    const char *name;
    std::function<void(const TestFolder &)> change;
    bool current;
};

TEST(DataFilePrefetchTest, AReadIsCurrentUntilTheFileIsWrittenOrReplaced)
{
    // clang-format off
    const CurrentCase cases[] = {
        {"untouched", [](const TestFolder &) {}, true},
        {"read again by another program", [](const TestFolder &f) { f.Read(u"LV_DATA.TXT"_s); }, true},
        {"replaced by a save", [](const TestFolder &f) {
             ReplaceFile(f, u"LV_DATA.TXT"_s, "0020240101=b\r\n"); }, false},
        {"rewritten in place, same size", [](const TestFolder &f) {
             f.Write(u"LV_DATA.TXT"_s, "0020240101=b\r\n"); }, false},
        {"removed", [](const TestFolder &f) { QFile::remove(f.FilePath(u"LV_DATA.TXT"_s)); }, false},
    };
    // clang-format on
    for (const CurrentCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.Write(u"LV_DATA.TXT"_s, "0020240101=a\r\n");
        const EntryFileRead read = ReadEntryFile(path);
        c.change(folder);
        EXPECT_EQ(ReadIsCurrent(read, path), c.current);
        EXPECT_FALSE(ReadIsCurrent(read, folder.FilePath(u"OTHER.TXT"_s)));
    }
}

TEST(DataFilePrefetchTest, AnotherFileOrNoPrefetchReadsTheFileAsked)
{
    TestFolder folder;
    const QString first = folder.Write(u"A.TXT"_s, "0020240101=a\r\n");
    const QString second = folder.Write(u"B.TXT"_s, "0020240101=b\r\n");
    DataFilePrefetch prefetch;
    prefetch.Start(first);
    EXPECT_EQ(prefetch.Take(second).Entries.Lines(), QStringList { u"0020240101=b"_s });
    // Taken once: a second take reads the file now.
    EXPECT_EQ(prefetch.Take(first).Entries.Lines(), QStringList { u"0020240101=a"_s });
    EXPECT_FALSE(DataFilePrefetch().Take(folder.FilePath(u"missing.TXT"_s)).Exists);
}

// A rejected file is rejected as a direct load rejects it, and the store keeps its notes.
TEST(DataFilePrefetchTest, ARejectedFileLeavesTheStoreAlone)
{
    TestFolder folder;
    const QString good = folder.Write(u"A.TXT"_s, "0020240101=a\r\n");
    const QString bad = folder.Write(u"B.TXT"_s, "hello\r\n");
    EntryStore store;
    store.SetDataFile(good);
    ASSERT_TRUE(store.LoadEntryFile());
    DataFilePrefetch prefetch;
    prefetch.Start(bad);
    store.SetDataFile(bad);
    MessageRecorder messages;
    EXPECT_FALSE(store.LoadEntryFile(prefetch.Take(bad)));
    EXPECT_TRUE(store.DataFileRejected());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(store.Entries().Lines(), QStringList { u"0020240101=a"_s });
}
