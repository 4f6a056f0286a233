// The program as a process: one copy per user, and a termination signal that closes
// through the normal close.
#include "SingleInstance.h"
#include "SingleInstanceSocket.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Generous: under load a sanitised program can take long to start or to end. Every wait
// below ends as soon as the process is ready, so a quick machine never waits this long.
constexpr int kDeadlineMs = 120000;

enum class Copy { Portable, Installed };

// A copy of the program and its library in a temporary folder. A portable copy has its
// settings file beside it, so its settings and data land there.
QString InstallProgram(const TestFolder &folder, Copy copy = Copy::Portable)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString &name : { u"Lorvane"_s, u"libkoyomi.so"_s }) {
        const QString target = folder.FilePath(name);
        if (!QFile::copy(bin + u'/' + name, target))
            return {};
        QFile::setPermissions(target, QFile::permissions(bin + u'/' + name));
    }
    if (copy == Copy::Portable)
        folder.Write(u"Lorvane.INI"_s, {});
    return folder.FilePath(u"Lorvane"_s);
}

void Prepare(QProcess &process, const QString &program,
             const QProcessEnvironment &extra = QProcessEnvironment())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // Leaks inside system libraries at exit are not this test's subject.
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

// Asks the way a second copy does; a first copy merely comes to the front.
bool FirstCopyListens()
{
    return SingleInstanceSocket::Ask(SingleInstance::SocketPath(u"Lorvane_is_running"_s),
                                     QDeadlineTimer(100));
}

} // namespace

TEST(ProgramProcess, SecondCopyEndsAndTerminationSavesTheFirst)
{
    TestFolder folder;
    const QString program = InstallProgram(folder);
    ASSERT_FALSE(program.isEmpty()) << "the program must be built beside the tests";
    folder.Write(u"LV_DATA.TXT"_s, "0020240228=kept\r\n");

    QProcess first;
    Prepare(first, program);
    first.start();
    ASSERT_TRUE(first.waitForStarted(kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitFor(FirstCopyListens, kDeadlineMs));

    QProcess second;
    Prepare(second, program);
    second.start();
    ASSERT_TRUE(second.waitForFinished(kDeadlineMs));
    EXPECT_EQ(second.exitCode(), 255); // -1
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(kDeadlineMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    // The close query ran: the settings were written and the data left as it was.
    EXPECT_TRUE(folder.Read(u"Lorvane.INI"_s).contains("WinWidth="));
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), QByteArray("0020240228=kept\r\n"));
}

// An installed copy keeps the settings and data in the XDG folders and leaves its own
// folder alone, even when a data file lies there.
TEST(ProgramProcess, InstalledCopyUsesTheUsersFolders)
{
    TestFolder folder;
    const QString program = InstallProgram(folder, Copy::Installed);
    ASSERT_FALSE(program.isEmpty()) << "the program must be built beside the tests";
    folder.Write(u"LV_DATA.TXT"_s, "0020240101=beside the program\r\n");
    TestFolder home;
    const QString data = home.FilePath(u"data/Lorvane"_s);
    ASSERT_TRUE(QDir().mkpath(data));
    home.Write(u"data/Lorvane/LV_DATA.TXT"_s, "0020240228=kept\r\n");

    // A runtime folder of its own, so that the other process tests' copies are not "the
    // first copy" for this one; this process looks for its socket there too.
    const QString runtime = home.FilePath(u"runtime"_s);
    ASSERT_TRUE(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    const auto restoreRuntime = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", oldRuntime); });

    QProcessEnvironment xdg;
    xdg.insert(u"XDG_CONFIG_HOME"_s, home.FilePath(u"config"_s));
    xdg.insert(u"XDG_DATA_HOME"_s, home.FilePath(u"data"_s));
    xdg.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    QProcess process;
    Prepare(process, program, xdg);
    process.start();
    ASSERT_TRUE(process.waitForStarted(kDeadlineMs));
    ASSERT_TRUE(QTest::qWaitFor(FirstCopyListens, kDeadlineMs));
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(kDeadlineMs));
    EXPECT_EQ(process.exitCode(), 0);

    const QByteArray settings = home.Read(u"config/Lorvane/Lorvane.INI"_s);
    EXPECT_TRUE(settings.contains("WinWidth="));
    EXPECT_TRUE(settings.contains("DataFile=" + data.toUtf8() + "/LV_DATA.TXT"));
    EXPECT_EQ(home.Read(u"data/Lorvane/LV_DATA.TXT"_s), QByteArray("0020240228=kept\r\n"));
    EXPECT_FALSE(QFile::exists(folder.FilePath(u"Lorvane.INI"_s)));
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), QByteArray("0020240101=beside the program\r\n"));
}
