// The program as a process: one copy per user, and a termination signal that closes
// through the normal close.
#include "SingleInstance.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// A copy of the program and its library in a temporary folder, so its settings and data
// land there.
QString InstallProgram(const TestFolder &folder)
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString &name : { u"Lorvane"_s, u"libkoyomi.so"_s }) {
        const QString target = folder.FilePath(name);
        if (!QFile::copy(bin + u'/' + name, target))
            return {};
        QFile::setPermissions(target, QFile::permissions(bin + u'/' + name));
    }
    return folder.FilePath(u"Lorvane"_s);
}

void Prepare(QProcess &process, const QString &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // Leaks inside system libraries at exit are not this test's subject.
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

bool FirstCopyListens()
{
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::SocketPath(u"Lorvane_is_running"_s));
    return socket.waitForConnected(100);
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
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor(FirstCopyListens, 20000));

    QProcess second;
    Prepare(second, program);
    second.start();
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 255); // -1
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    // The close query ran: the settings were written and the data left as it was.
    EXPECT_TRUE(folder.Read(u"Lorvane.INI"_s).contains("WinWidth="));
    EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), QByteArray("0020240228=kept\r\n"));
}
