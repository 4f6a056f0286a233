// The close-time save under faults from outside the program: killed at random moments,
// and stopped by a file-size limit.
#include "EntryStore.h"
#include "TestFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString ChildProgram()
{
    return QCoreApplication::applicationDirPath() + u"/lv_save_child"_s;
}

void Prepare(QProcess &child, const QString &dataFile, int days)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    child.setProcessEnvironment(environment);
    child.setProgram(ChildProgram());
    child.setArguments({ dataFile, QString::number(days) });
}

// A data file of many notes, in Windows-31J as most users' files are.
QByteArray LargeDataFile(int notes)
{
    QStringList lines;
    QDate date(2020, 1, 1);
    for (int i = 0; i < notes; ++i, date = date.addDays(1))
        lines.append(
            u"%1=以前の予定 %2"_s.arg(EntryKey(0, date.year(), date.month(), date.day())).arg(i));
    return EncodeLines(lines, TextEncoding::Ansi);
}

QStringList TemporarySiblings(const TestFolder &folder)
{
    return QDir(folder.Path()).entryList({ u"LV_DATA.TXT.*"_s }, QDir::Files | QDir::Hidden);
}

bool Loads(const QString &path)
{
    EntryStore store;
    store.SetDataFile(path);
    return store.LoadEntryFile();
}

// The close-time save of the loaded store with every note changed, in a forked child;
// returns its process id.
pid_t StartSave(EntryStore &store)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(store.FlushEntries(SaveOptions {}, {}) ? 0 : 1);
    return pid;
}

bool SavedToTheEnd(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(InterruptedSave, KillAtRandomMomentsLeavesTheOldOrTheNewFile)
{
    constexpr int kNotes = 20000;
    constexpr int kKills = 60;
    TestFolder folder;
    const QByteArray oldBytes = LargeDataFile(kNotes);
    const QString dataFile = folder.Write(u"LV_DATA.TXT"_s, oldBytes);
    EntryStore store;
    store.SetDataFile(dataFile);
    ASSERT_TRUE(store.LoadEntryFile());
    for (qsizetype i = 0; i < store.Entries().Count(); ++i)
        store.Entries().Replace(i, store.Entries().At(i) + u" 変更"_s);
    store.SetEntriesModified();

    // One save to the end gives the new version and how long a save takes here, so that
    // the kills fall inside it.
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(SavedToTheEnd(StartSave(store)));
    const qint64 saveMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    const QByteArray newBytes = folder.Read(u"LV_DATA.TXT"_s);
    ASSERT_NE(newBytes, oldBytes);
    // Either version must start again; the same bytes always load the same way.
    ASSERT_TRUE(Loads(dataFile));

    std::mt19937 random(20261217);
    std::uniform_int_distribution<qint64> moment(0, saveMicroseconds);
    int oldSeen = 0;
    int newSeen = 0;
    int leftovers = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        folder.Write(u"LV_DATA.TXT"_s, oldBytes);
        const pid_t child = StartSave(store);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const QByteArray bytes = folder.Read(u"LV_DATA.TXT"_s);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "kill " << kill;
        (bytes == oldBytes ? oldSeen : newSeen)++;
        // A save killed between writing its temporary file and the rename leaves that file.
        for (const QString &name : TemporarySiblings(folder)) {
            ++leftovers;
            QFile::remove(folder.FilePath(name));
        }
    }
    std::printf("%d kills in saves of %lld µs: old file %d, new file %d, temporary files %d\n",
                kKills, static_cast<long long>(saveMicroseconds), oldSeen, newSeen, leftovers);
}

TEST(InterruptedSave, FileSizeLimitFailsTheSaveInsteadOfKilling)
{
    TestFolder folder;
    const QByteArray oldBytes = "0020240101=before\r\n";
    const QString dataFile = folder.Write(u"LV_DATA.TXT"_s, oldBytes);

    QProcess child;
    Prepare(child, dataFile, 5000); // some 250 KB, beyond the limit below
    child.setChildProcessModifier([] {
        const rlimit limit { 64 * 1024, 64 * 1024 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start();
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 1);
    EXPECT_TRUE(child.readAllStandardOutput().contains("failed"));
    EXPECT_TRUE(
        QString::fromUtf8(child.readAllStandardError()).contains(u"の保存に失敗しました"_s));
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), oldBytes);
    EXPECT_TRUE(TemporarySiblings(folder).isEmpty());
}
