// The data file: loading with the first-line check, saving with backup and messages, the
// close-time flush, switching files, and the rejected file that must never be overwritten.
#include "EntryStore.h"

#include "DayText.h"
#include "MessageRecorder.h"
#include "TestFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives an EntryStore against files in temporary folders and checks what a step returns, which
// bytes end up on disk and which messages were shown. The usual path is to set the data file, load
// it, change the entries, mark them modified, then flush or switch files. The mark is a step of
// its own: a flush of a store not marked modified writes nothing. A failed load puts the data file
// in a rejected state, in which a flush offers to save the notes elsewhere and leaves the file
// alone. SaveTextFile is also tested directly, without a store.
const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kHyo("\x95\x5C"); // 表 in Windows-31J: trail byte 0x5C
const QByteArray kKaigi("\x89\xEF\x8B\x63"); // 会議

// Messages show paths with the platform's own separators, so a path must pass through here before
// it is compared with a message text. Where that separator is a slash, the path comes back
// unchanged.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

struct LoadCase
{
    const char *name;
    // May hold zero bytes, so the UTF-16 case passes its length: 2 bytes of byte order mark and 12
    // characters of 2 bytes make 26. Without the length the array would end at the first zero
    // byte.
    QByteArray bytes;
    bool accepted;
    // Read only for accepted cases; after a rejection the test expects the entry that was there
    // before the load.
    QStringList lines;
};

// The accepted first lines have ten digits, a two-digit category and a date, with the equals sign
// right after them. 0020240101=x passes, 1020240101=x fails on its category 10, and 00202401011x
// has a 1 where the sign belongs. An empty file has no first line to fail on and passes.
TEST(LoadEntryFileTest, FirstLineCheckAndEncodings)
{
    // clang-format off
    const LoadCase cases[] = {
        {"empty file", "", true, {}},
        {"good first line", "0020240101=x\r\n", true, {u"0020240101=x"_s}},
        {"category over 9", "1020240101=x\r\n", false, {}},
        {"ten characters", "0020240101\r\n", false, {}},
        {"no equals sign", "00202401011x\r\n", false, {}},
        {"empty first line", "\r\n0020240101=x\r\n", false, {}},
        {"only the first line is tested", "0020240101=x\nhello\r0abc",
         true, {u"0020240101=x"_s, u"hello"_s, u"0abc"_s}},
        {"Windows-31J", "0020240101=" + kHyo + kKaigi + "\r\n", true, {u"0020240101=表会議"_s}},
        {"UTF-8 with BOM", kBom + "0020240101=表\r\n", true, {u"0020240101=表"_s}},
        {"UTF-16 LE", QByteArray("\xFF\xFE" "0\0" "0\0" "2\0" "0\0" "2\0" "4\0" "0\0" "1\0"
                                 "0\0" "1\0" "=\0" "x\0", 26),
         true, {u"0020240101=x"_s}},
    };
    // clang-format on
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MessageRecorder messages;
        EntryStore store;
        // An old entry and a set flag are put in first, so that an accepted load can be seen to
        // replace the one and clear the other, and a rejected load to keep the entry.
        store.Entries().Append(u"0020990101=previous"_s);
        store.SetEntriesModified();
        store.SetDataFile(folder.Write(u"LV_DATA.TXT"_s, c.bytes));
        EXPECT_EQ(store.LoadEntryFile(), c.accepted);
        EXPECT_EQ(store.DataFileRejected(), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(store.Entries().Lines(), c.lines);
            EXPECT_FALSE(store.EntriesModified());
            EXPECT_TRUE(messages.Messages.isEmpty());
        } else {
            EXPECT_EQ(store.Entries().Lines(), QStringList { u"0020990101=previous"_s });
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Warning);
            EXPECT_EQ(messages.Messages[0].text,
                      u"不正なデータ内容です\nファイルを選択し直してください"_s);
            EXPECT_EQ(messages.Messages[0].caption, u"警告"_s);
        }
    }
}

// A file that is not there yet counts as accepted and empty, which is how a new data file starts.
// The entry added before the load must be gone afterwards.
TEST(LoadEntryFileTest, MissingFileGivesAnEmptyStoreSilently)
{
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
    store.Entries().Append(u"0020240101=x"_s);
    store.SetDataFile(folder.FilePath(u"LV_DATA.TXT"_s));
    EXPECT_TRUE(store.LoadEntryFile());
    EXPECT_TRUE(store.Entries().IsEmpty());
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// If an unreadable file passed for an empty one, the next save could write over it. The message is
// an error here, while a failed first-line check gives a warning.
TEST(LoadEntryFileTest, UnreadableFileIsRejectedNotTakenForEmpty)
{
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
    // A folder where the file should be: it exists but cannot be read as a file.
    QDir(folder.Path()).mkdir(u"LV_DATA.TXT"_s);
    store.SetDataFile(folder.FilePath(u"LV_DATA.TXT"_s));
    EXPECT_FALSE(store.LoadEntryFile());
    EXPECT_TRUE(store.DataFileRejected());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Error);
}

TEST(FlushEntriesTest, UnchangedStoreWritesNothing)
{
    TestFolder folder;
    EntryStore store;
    store.SetDataFile(folder.FilePath(u"LV_DATA.TXT"_s));
    // Added without SetEntriesModified, so the store counts as unchanged: the flush reports
    // success and creates no file.
    store.Entries().Append(u"0020240101=x"_s);
    EXPECT_TRUE(store.FlushEntries({}, {}));
    EXPECT_FALSE(QFile::exists(store.DataFile()));
}

TEST(FlushEntriesTest, PurgesSortsAndSavesInTheChosenEncodingWithBackup)
{
    // Of these seven lines the flush drops hello and the empty one. 0abc is no entry either but
    // begins with 0, so it is kept and ends up after the entries.
    const QStringList loaded {
        u"0120240305=会議\\n資料"_s, u"hello"_s,        u""_s, u"0abc"_s, u"0020250101=x"_s,
        u"0200000214=記念"_s,        u"0020240101=表"_s
    };
    for (const bool utf8 : { false, true }) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-31J");
        TestFolder folder;
        MessageRecorder messages;
        // The backup folder has to exist beforehand, since a save reports a missing one as an
        // error and does not create it.
        QDir(folder.Path()).mkdir(u"backup"_s);
        EntryStore store;
        store.SetDataFile(folder.FilePath(u"LV_DATA.TXT"_s));
        store.Entries().Assign(loaded);
        store.SetEntriesModified();
        const SaveOptions options { utf8, folder.FilePath(u"backup"_s) };
        ASSERT_TRUE(store.FlushEntries(options, {}));
        // Only a load clears the flag: a second close writes the file again.
        EXPECT_TRUE(store.EntriesModified());
        EXPECT_TRUE(messages.Messages.isEmpty());

        const QByteArray bytes = folder.Read(u"LV_DATA.TXT"_s);
        EXPECT_EQ(bytes.startsWith(kBom), utf8);
        if (!utf8) {
            // The second byte of 表 is also the code of a backslash, so finding both bytes before
            // the line end shows that the character was written whole.
            EXPECT_TRUE(bytes.contains("0020240101=" + kHyo + "\r\n"));
        }
        EXPECT_EQ(folder.Read(u"backup/LV_DATA.TXT"_s), bytes);
        EXPECT_TRUE(bytes.endsWith("\r\n"));

        // A second store reads the file back, so the result cannot come from what the first one
        // still holds in memory.
        EntryStore reloaded;
        reloaded.SetDataFile(store.DataFile());
        ASSERT_TRUE(reloaded.LoadEntryFile());
        EXPECT_EQ(reloaded.Entries().Lines(),
                  (QStringList { u"0020240101=表"_s, u"0020250101=x"_s, u"0120240305=会議\\n資料"_s,
                                 u"0200000214=記念"_s, u"0abc"_s }));
        // Category 1 and 2024-3-5 lead to the key 0120240305. The line break is stored as a
        // backslash and an n, which keeps the entry on one line, and becomes a real break again
        // here.
        EXPECT_EQ(StoredToMemoText(GetDayText(1, 2024, 3, 5, reloaded.Entries())), u"会議\n資料"_s);
    }
}

TEST(FlushEntriesTest, EmptyDataFilePathFailsWithoutAMessage)
{
    MessageRecorder messages;
    EntryStore store;
    store.Entries().Append(u"0020240101=x"_s);
    // Without the flag the flush would return true as for any unchanged store and never get as far
    // as the empty path.
    store.SetEntriesModified();
    EXPECT_FALSE(store.FlushEntries({}, {}));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// A data file whose folder cannot be written (here: gone) offers the notes to another
// file, as a rejected file does; root can write any folder, so a vanished one stands in.
TEST(FlushEntriesTest, AnUnwritableDataFileOffersTheNotesToAnotherFile)
{
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
    store.SetDataFile(folder.FilePath(u"gone/LV_DATA.TXT"_s));
    // The load succeeds although even the folder is missing, because a missing file counts as
    // empty. Only DataFileWritable tells beforehand that a save there would fail.
    ASSERT_TRUE(store.LoadEntryFile());
    EXPECT_FALSE(store.DataFileWritable());
    SetDayText(store.Entries(), 0, 2025, 6, 1, u"typed"_s);
    store.SetEntriesModified();

    // Answers no to the offer of another file. The failed save is reported first, as an error, and
    // the question follows it, which makes two messages.
    messages.Answers = { false };
    EXPECT_FALSE(store.FlushEntries({}, {}));
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Error);
    EXPECT_EQ(messages.Messages[1].kind, ShownMessage::Kind::Question);
    EXPECT_TRUE(messages.Messages[1].text.contains(u"別のファイルに保存しますか"_s));
    // The note is still unsaved, so the flag must stay set for the next attempt, which the flush
    // below makes.
    EXPECT_TRUE(store.EntriesModified());

    const QString other = folder.FilePath(u"other.txt"_s);
    // The single no has been used up, so the recorder gives its default answer, yes, and the
    // chooser is called.
    EXPECT_TRUE(store.FlushEntries({}, [&](const QString &, const QString &) { return other; }));
    EXPECT_EQ(folder.Read(u"other.txt"_s), "0020250601=typed\r\n");
    // The chosen file becomes the data file, so later saves go there, and it is judged writable
    // anew.
    EXPECT_EQ(store.DataFile(), other);
    EXPECT_TRUE(store.DataFileWritable());
}

struct SaveCase
{
    const char *name;
    QString path; // relative to the test folder
    QString backup; // relative; empty for none
    bool result;
    // Kept apart from result because a failed backup makes the save return false after the main
    // file has already been written.
    bool mainWritten;
    // Compared only when a message is expected, so the cases that succeed leave it at its default.
    ShownMessage::Kind kind;
    QString message; // %1: the folder's native path
};

TEST(SaveTextFileTest, ChecksAndMessages)
{
    // clang-format off
    const SaveCase cases[] = {
        {"plain save", u"a.txt"_s, {}, true, true, {}, {}},
        {"with backup", u"a.txt"_s, u"bak"_s, true, true, {}, {}},
        {"missing folder", u"none/a.txt"_s, {}, false, false, ShownMessage::Kind::Error,
         u"ディレクトリ [%1/none] が存在しません\n設定を確認してください"_s},
        {"write fails", u"dir.txt"_s, {}, false, false, ShownMessage::Kind::Error,
         u" [%1/dir.txt] の保存に失敗しました"_s},
        {"missing backup folder", u"a.txt"_s, u"gone"_s, false, true,
         ShownMessage::Kind::Error, u"バックアップ先が存在しません\n設定を確認してください"_s},
        {"backup write fails", u"a.txt"_s, u"blocked"_s, false, true,
         ShownMessage::Kind::Error, u" [a.txt] のバックアップに失敗しました"_s},
    };
    // clang-format on
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        QDir dir(folder.Path());
        // A folder with the name of the target makes the write itself fail, while the parent
        // folder exists and passes the check made before it.
        dir.mkdir(u"dir.txt"_s);
        dir.mkdir(u"bak"_s);
        // The backup folder blocked exists, but a folder stands where the copy a.txt would go, so
        // only the copying can fail.
        dir.mkpath(u"blocked/a.txt"_s);
        MessageRecorder messages;
        const QString path = folder.FilePath(c.path);
        const SaveOptions options { false,
                                    c.backup.isEmpty() ? QString() : folder.FilePath(c.backup) };
        EXPECT_EQ(SaveTextFile({ u"0020240101=x"_s }, path, options), c.result);
        // Tests isFile and not mere existence, because dir.txt is there as a folder even though
        // nothing was saved.
        EXPECT_EQ(QFileInfo(path).isFile(), c.mainWritten);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.Messages.isEmpty());
        } else {
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_EQ(messages.Messages[0].kind, c.kind);
            // QString::arg prints a warning for a text without a place marker, so such texts are
            // compared as they stand.
            const QString expected
                = c.message.contains(u"%1"_s) ? c.message.arg(Native(folder.Path())) : c.message;
            EXPECT_EQ(messages.Messages[0].text, expected);
            EXPECT_EQ(messages.Messages[0].caption, u"エラー"_s);
        }
        if (c.backup == u"bak"_s) {
            EXPECT_EQ(folder.Read(u"bak/a.txt"_s), "0020240101=x\r\n");
        }
    }
    // An empty path also fails, but without a message, unlike a path whose folder is missing.
    MessageRecorder messages;
    EXPECT_FALSE(SaveTextFile({ u"x"_s }, QString(), {}));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// Windows-31J has no code for é or 𠮟. The options do not ask for UTF-8, yet the save must switch
// to it, since the characters would be lost otherwise, and it still counts as a success.
TEST(SaveTextFileTest, TextWindows31JCannotHoldIsSavedAsUtf8AndToldOnce)
{
    TestFolder folder;
    QDir(folder.Path()).mkdir(u"bak"_s);
    MessageRecorder messages;
    const QString path = folder.FilePath(u"LV_DATA.TXT"_s);
    ASSERT_TRUE(
        SaveTextFile({ u"0020240101=café 𠮟"_s }, path, { false, folder.FilePath(u"bak"_s) }));
    EXPECT_TRUE(folder.Read(u"LV_DATA.TXT"_s).startsWith(kBom));
    // The backup must follow the switch too. Although two files are written, the user is told
    // once.
    EXPECT_EQ(folder.Read(u"bak/LV_DATA.TXT"_s), folder.Read(u"LV_DATA.TXT"_s));
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Info);
    EXPECT_TRUE(messages.Messages[0].text.contains(u"UTF-8"_s));
    EXPECT_TRUE(messages.Messages[0].text.contains(Native(path)));

    EntryStore store;
    store.SetDataFile(path);
    ASSERT_TRUE(store.LoadEntryFile());
    // 𠮟 lies outside the Basic Multilingual Plane and takes two UTF-16 units in a QString, so this
    // also shows that a surrogate pair survives saving and loading.
    EXPECT_EQ(store.Entries().Lines(), QStringList { u"0020240101=café 𠮟"_s });
}

// A file that failed the first-line check keeps its content whatever the user does next.
class RejectedFileTest : public ::testing::Test
{
protected:
    // Each test starts with a rejected data file on disk and one note typed after the rejection,
    // marked as modified.
    void SetUp() override
    {
        // The second line is a good entry, but the first one decides, so the whole file is
        // rejected.
        rejectedBytes = "my own notes\r\n0020240101=keep\r\n";
        store.SetDataFile(folder.Write(u"LV_DATA.TXT"_s, rejectedBytes));
        ASSERT_FALSE(store.LoadEntryFile());
        // Drops the warning of the failed load, so that the tests count only the messages of their
        // own steps.
        messages.Messages.clear();
        SetDayText(store.Entries(), 0, 2025, 6, 1, u"typed since"_s);
        store.SetEntriesModified();
    }

    // Builds a chooser that ignores its two arguments, counts the call and returns the given path;
    // an empty path stands for a cancelled dialog. The path is copied, but the fixture is captured
    // by pointer, so the chooser must not outlive it.
    ChooseSaveFile ChooserGiving(const QString &path)
    {
        return [this, path](const QString &, const QString &) {
            ++chooserCalls;
            return path;
        };
    }

    // Declared first and therefore destroyed last, after the store whose data file lies in it.
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
    QByteArray rejectedBytes;
    // Tells a no to the question from a cancelled chooser: the flush returns false for both, but
    // only the second has called the chooser.
    int chooserCalls = 0;
};

TEST_F(RejectedFileTest, DecliningKeepsTheFileAndReportsFailure)
{
    messages.Answers = { false };
    EXPECT_FALSE(store.FlushEntries({}, ChooserGiving(folder.FilePath(u"other.txt"_s))));
    EXPECT_EQ(chooserCalls, 0);
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), rejectedBytes);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Question);
    EXPECT_TRUE(messages.Messages[0].text.contains(u"上書きしていません"_s));
    EXPECT_TRUE(store.EntriesModified());
}

TEST_F(RejectedFileTest, CancellingTheChooserOrNamingTheSameFileSavesNothing)
{
    EXPECT_FALSE(store.FlushEntries({}, ChooserGiving(QString())));
    // The store still names the rejected file, so choosing that same path would overwrite what is
    // being protected. It is refused with a message of its own, which comes after the question.
    EXPECT_FALSE(store.FlushEntries({}, ChooserGiving(store.DataFile())));
    EXPECT_EQ(messages.Messages.last().text, u"現データと同名のファイルには保存できません"_s);
    // With no chooser at all there is no other file to save to, and the flush fails just as after
    // a cancel.
    EXPECT_FALSE(store.FlushEntries({}, {}));
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), rejectedBytes);
}

TEST_F(RejectedFileTest, AcceptingSavesTheNotesToTheChosenFile)
{
    const QString other = folder.FilePath(u"other.txt"_s);
    EXPECT_TRUE(store.FlushEntries({}, ChooserGiving(other)));
    EXPECT_EQ(folder.Read(u"other.txt"_s), "0020250601=typed since\r\n");
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), rejectedBytes);
    EXPECT_EQ(store.DataFile(), other);
    EXPECT_FALSE(store.DataFileRejected());
    // Saving to the chosen file clears the flag, whereas an ordinary flush to the data file leaves
    // it set.
    EXPECT_FALSE(store.EntriesModified());
}

TEST_F(RejectedFileTest, NothingLeftToSaveClosesQuietly)
{
    // An empty text removes the day's entry, the only one in the store. The modified flag is still
    // set, but with no entries left the flush succeeds without asking anything.
    SetDayText(store.Entries(), 0, 2025, 6, 1, QString());
    EXPECT_TRUE(store.FlushEntries({}, ChooserGiving(folder.FilePath(u"other.txt"_s))));
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), rejectedBytes);
}

TEST_F(RejectedFileTest, SwitchingAwayNeverWritesTheRejectedFile)
{
    const QString good = folder.Write(u"good.txt"_s, "0020240101=good\r\n");
    messages.Answers = { false };
    // A switch saves the old notes before it moves on. The no makes that save fail, so the new
    // file is not loaded and the typed note stays in the store.
    EXPECT_FALSE(store.SwitchDataFile(good, {}, ChooserGiving(QString())));
    EXPECT_EQ(store.Entries().Lines(), QStringList { u"0020250601=typed since"_s });

    EXPECT_TRUE(store.SwitchDataFile(good, {}, ChooserGiving(folder.FilePath(u"saved.txt"_s))));
    // The notes went to saved.txt, yet the data file is the one the switch asked for, not the one
    // chosen for the notes.
    EXPECT_EQ(store.DataFile(), good);
    EXPECT_EQ(store.Entries().Lines(), QStringList { u"0020240101=good"_s });
    EXPECT_EQ(folder.Read(u"saved.txt"_s), "0020250601=typed since\r\n");
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), rejectedBytes);
}

TEST(SwitchDataFileTest, SavesTheOldFileSortedThenLoadsTheNewOne)
{
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
    // The lines are out of order on purpose and nothing is marked modified: the switch still
    // writes the old file, which shows in the two lines changing places.
    store.SetDataFile(folder.Write(u"old.txt"_s, "0120240101=b\r\n0020240101=a\r\n"));
    ASSERT_TRUE(store.LoadEntryFile());
    const QString fresh = folder.FilePath(u"new.txt"_s); // not there yet: accepted, empty
    EXPECT_TRUE(store.SwitchDataFile(fresh, {}, {}));
    EXPECT_EQ(folder.Read(u"old.txt"_s), "0020240101=a\r\n0120240101=b\r\n");
    EXPECT_EQ(store.DataFile(), fresh);
    EXPECT_TRUE(store.Entries().IsEmpty());
}

TEST(SwitchDataFileTest, ARejectedChoiceKeepsThePreviousFileAndEntries)
{
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
    const QString old = folder.Write(u"old.txt"_s, "0020240101=a\r\n");
    store.SetDataFile(old);
    ASSERT_TRUE(store.LoadEntryFile());
    SetDayText(store.Entries(), 0, 2024, 1, 2, u"typed"_s);
    store.SetEntriesModified();
    EXPECT_FALSE(store.SwitchDataFile(folder.Write(u"bad.txt"_s, "bad\r\n"), {}, {}));
    EXPECT_EQ(store.DataFile(), old);
    // The rejection concerns bad.txt only. If it stuck to the store, the flush below would treat
    // old.txt as rejected and not write the note to it.
    EXPECT_FALSE(store.DataFileRejected());
    // The loaded entry and the typed one are both still there, although another file was tried in
    // between.
    EXPECT_EQ(store.Entries().Count(), 2);
    EXPECT_EQ(messages.Messages.size(), 1);
    // The previous file is still the one the close-time save writes.
    EXPECT_TRUE(store.FlushEntries({}, {}));
    EXPECT_EQ(folder.Read(u"old.txt"_s), "0020240101=a\r\n0020240102=typed\r\n");
}

// Hand-edited or damaged lines that begin with "0" but are no entry must never end up first
// in a saved file, or the next start would reject the whole file; with no entry left to go
// before them they are moved to a file of their own, never dropped unseen.
TEST(FlushEntriesTest, ASavedFileAlwaysPassesItsOwnFirstLineCheck)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        // Deletes the entry of 2024-01-01, which in the second case is the only one, so no entry
        // is left to stand before the junk.
        bool deleteTheNote;
        // Entries come first and the junk after them. In plain text order 0 and 00000 would sort
        // before 0020240101=a, and the file would then begin with a line that fails the check.
        QStringList saved;
        QByteArray movedAside; // empty: nothing moved, no message
    };
    // clang-format off
    const Case cases[] = {
        {"junk after the entries", "0020240101=a\r\n00000\r\n0\r\n001x\r\n0120240101=b\r\n", false,
         {u"0020240101=a"_s, u"0120240101=b"_s, u"0"_s, u"00000"_s, u"001x"_s}, {}},
        {"only junk besides the deleted note", "0020240101=a\r\n00000\r\n001x\r\n", true,
         {}, "00000\r\n001x\r\n"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MessageRecorder messages;
        EntryStore store;
        store.SetDataFile(folder.Write(u"LV_DATA.TXT"_s, c.file));
        ASSERT_TRUE(store.LoadEntryFile());
        if (c.deleteTheNote)
            SetDayText(store.Entries(), 0, 2024, 1, 1, QString());
        store.SetEntriesModified();
        ASSERT_TRUE(store.FlushEntries({}, {}));
        EXPECT_EQ(ReadTextLines(store.DataFile()), c.saved);
        EntryStore next;
        next.SetDataFile(store.DataFile());
        // This holds for the second case as well: with its junk moved out the saved file is empty,
        // and an empty file is accepted.
        EXPECT_TRUE(next.LoadEntryFile());

        // The wildcard stands for the part of the name that the test does not fix.
        const QStringList aside
            = QDir(folder.Path()).entryList({ u"LV_DATA.TXT.*.bak"_s }, QDir::Files);
        if (c.movedAside.isEmpty()) {
            EXPECT_TRUE(aside.isEmpty());
            EXPECT_TRUE(messages.Messages.isEmpty());
            continue;
        }
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(folder.Read(aside[0]), c.movedAside);
        ASSERT_EQ(messages.Messages.size(), 1);
        // The 2 in the text counts the lines moved, 00000 and 001x.
        EXPECT_EQ(messages.Messages[0].text,
                  u"データの形式でない 2 行は保存できないため、[%1] に移しました"_s.arg(
                      Native(folder.FilePath(aside[0]))));
    }
}

// A device or a pipe named as the data file is neither read (endless, or blocking the
// start) nor ever written.
TEST(LoadEntryFileTest, ADataFileThatIsNoRegularFileIsRejected)
{
    TestFolder folder;
    const QString fifo = folder.FilePath(u"LV_DATA.TXT"_s);
    // mkfifo takes bytes and not a QString; encodeName gives the path in the form QFile itself
    // uses for file names.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : { u"/dev/zero"_s, fifo }) {
        SCOPED_TRACE(path.toStdString());
        MessageRecorder messages;
        EntryStore store;
        store.SetDataFile(path);
        EXPECT_FALSE(store.LoadEntryFile());
        EXPECT_TRUE(store.DataFileRejected());
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(
            messages.Messages[0].text,
            u"[%1] は通常のファイルではないため読み込めません\nファイルを選択し直してください"_s
                .arg(Native(path)));
        // Nothing typed since: the close writes nothing to it.
        store.Entries().Append(u"0020240101=x"_s);
        store.SetEntriesModified();
        messages.DefaultAnswer = false;
        EXPECT_FALSE(store.FlushEntries({}, {}));
    }
}

// A file is written back in the encoding it was read in; the UTF-8 option turns any other
// into UTF-8 with BOM, and a new file follows the option.
TEST(FlushEntriesTest, WritesBackInTheEncodingItReadUnlessTheOptionAsksForUtf8)
{
    struct Case
    {
        const char *name;
        QByteArray file; // empty: no file yet
        bool saveUtf8;
        // The option matters only for text that is not yet UTF-8: a Windows-31J file becomes UTF-8
        // with BOM, while a UTF-8 file without BOM stays without one.
        TextEncoding written;
    };
    // The same line in two encodings, 表 being two bytes here and three in UTF-8. Neither has a
    // BOM, so the load must tell them apart by the bytes alone.
    const QByteArray ansi = "0020240101=" + kHyo + "\r\n";
    const QByteArray utf8 = "0020240101=表\r\n";
    // clang-format off
    const Case cases[] = {
        {"Windows-31J", ansi, false, TextEncoding::Ansi},
        {"Windows-31J, option on", ansi, true, TextEncoding::Utf8Bom},
        {"UTF-8 without BOM", utf8, false, TextEncoding::Utf8},
        {"UTF-8 without BOM, option on", utf8, true, TextEncoding::Utf8},
        {"UTF-8 with BOM", kBom + utf8, false, TextEncoding::Utf8Bom},
        {"new file", {}, false, TextEncoding::Ansi},
        {"new file, option on", {}, true, TextEncoding::Utf8Bom},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MessageRecorder messages;
        EntryStore store;
        store.SetDataFile(c.file.isEmpty() ? folder.FilePath(u"LV_DATA.TXT"_s)
                                           : folder.Write(u"LV_DATA.TXT"_s, c.file));
        ASSERT_TRUE(store.LoadEntryFile());
        SetDayText(store.Entries(), 0, 2024, 1, 2, u"会議"_s);
        store.SetEntriesModified();
        ASSERT_TRUE(store.FlushEntries({ c.saveUtf8, {} }, {}));
        const TextFileContent saved = ReadTextFile(store.DataFile());
        EXPECT_EQ(saved.Encoding, c.written);
        EXPECT_EQ(saved.Lines.last(), u"0020240102=会議"_s);
        // A new file had no earlier line, so its first line is the note just added.
        if (!c.file.isEmpty()) {
            EXPECT_EQ(saved.Lines.first(), u"0020240101=表"_s);
        }
        EXPECT_TRUE(messages.Messages.isEmpty());
    }
}
