// SIGTERM with a modal window open, in a real program process: the process ends, and what
// was typed is saved. The program runs in a child process of this test binary (the body
// below, on the same code as main), which opens the modal window, says READY on its
// output, and is then terminated.
#include "LorvaneForm.h"
#include "LorvaneProgram.h"
#include "ProgramLocation.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Generous: a sanitised program on a loaded machine may take long to start.
constexpr int kDeadlineMs = 120000;

struct ModalCase
{
    const char *name;
    const char *settings; // besides the test moment
    const char *data; // the data file
    bool typesNote; // the child types "kept note" before opening the window
};
void PrintTo(const ModalCase &c, std::ostream *os)
{
    *os << c.name;
}

QWidget *TopLevel(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

bool IsTheModalWindow(const QString &scenario, QWidget *modal)
{
    if (scenario == u"notice"_s)
        return modal->objectName() == u"TodayMsgForm"_s;
    if (scenario == u"file-dialog"_s)
        return qobject_cast<QFileDialog *>(modal) != nullptr;
    if (scenario == u"colour-dialog"_s)
        return qobject_cast<QColorDialog *>(modal) != nullptr;
    if (scenario == u"font-dialog"_s)
        return qobject_cast<QFontDialog *>(modal) != nullptr;
    return qobject_cast<QMessageBox *>(modal) != nullptr;
}

// Opens the scenario's modal window in the running program, as a user's click would.
void OpenModalWindow(const QString &scenario, QWidget *form)
{
    if (scenario == u"later-message"_s) {
        // A jump-menu item whose caption is no date answers with an error message.
        auto *item = form->findChild<QMenu *>(u"JumpPopupMenu"_s)
                         ->findChild<QAction *>(u"JumpPopupItem0"_s);
        item->setText(u"x"_s);
        item->trigger();
    } else if (scenario == u"file-dialog"_s) {
        form->findChild<QPushButton *>(u"RefDataBtn"_s)->click();
    } else if (scenario == u"colour-dialog"_s) {
        form->findChild<QListWidget *>(u"OptColListBox"_s)->setCurrentRow(0);
        form->findChild<QPushButton *>(u"RefColBtn"_s)->click();
    } else if (scenario == u"font-dialog"_s) {
        form->findChild<QListWidget *>(u"OptFontListBox"_s)->setCurrentRow(0);
        form->findChild<QPushButton *>(u"RefFontBtn"_s)->click();
    }
}

class TerminationTest : public ::testing::TestWithParam<ModalCase>
{
};

} // namespace

TEST_P(TerminationTest, EndsTheProcessWithTheDataSaved)
{
    const ModalCase &c = GetParam();
    TestFolder folder;
    QTemporaryDir runtime; // its own single-instance lock, apart from parallel tests
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.Write(u"Lorvane.INI"_s,
                 QByteArray("\xEF\xBB\xBF") + c.settings
                     + "[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n");
    folder.Write(u"LV_DATA.TXT"_s, c.data);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LV_CHILD_SCENARIO"_s, QString::fromLatin1(c.name));
    environment.insert(u"LV_CHILD_FOLDER"_s, folder.Path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    environment.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
    // No session bus to start: its launcher is forked from the bus thread, and a sanitised
    // child forked while another thread allocates can hang in the allocator's lock.
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=%1/no-bus"_s.arg(runtime.path()));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { u"--gtest_filter=ProgramChild.Run"_s });
    ASSERT_TRUE(child.waitForStarted(kDeadlineMs));
    QByteArray output;
    const bool ready = QTest::qWaitFor(
        [&] {
            output += child.readAllStandardOutput();
            return output.contains("READY\n") || child.state() == QProcess::NotRunning;
        },
        kDeadlineMs);
    ASSERT_TRUE(ready && output.contains("READY\n")) << output.toStdString();

    ::kill(pid_t(child.processId()), SIGTERM);
    const bool ended = child.waitForFinished(kDeadlineMs);
    if (!ended)
        child.kill();
    ASSERT_TRUE(ended) << "the process ignored SIGTERM";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    if (c.typesNote) {
        EXPECT_TRUE(folder.Read(u"LV_DATA.TXT"_s).contains("kept note"));
    } else {
        EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), QByteArray(c.data));
    }
    // The close query ran, whatever was open.
    EXPECT_TRUE(folder.Read(u"Lorvane.INI"_s).contains("WinWidth="));
}

INSTANTIATE_TEST_SUITE_P(
    EachModalWindow, TerminationTest,
    ::testing::Values(
        // At start-up, inside the first showing; the close query writes the settings.
        ModalCase { "notice", "[Option]\r\nMsgShow=1\r\nMsgNoCheck=1\r\n", "0020240508=a\r\n",
                    false },
        // Before the window exists; the rejected file is left as it was.
        ModalCase { "startup-message", "", "not a data file\r\n", false },
        ModalCase { "later-message", "", "0020240501=a\r\n", true },
        ModalCase { "file-dialog", "", "0020240501=a\r\n", true },
        ModalCase { "colour-dialog", "", "0020240501=a\r\n", true },
        ModalCase { "font-dialog", "", "0020240501=a\r\n", true }),
    [](const auto &p) {
        std::string name = p.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The program process of the test above; skipped when run on its own.
TEST(ProgramChild, Run)
{
    const QString scenario = qEnvironmentVariable("LV_CHILD_SCENARIO");
    if (scenario.isEmpty())
        GTEST_SKIP() << "runs only as the program process of TerminationTest";

    bool announced = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!announced && modal && IsTheModalWindow(scenario, modal)) {
            announced = true;
            std::printf("READY\n");
            std::fflush(stdout);
        }
    });
    watcher.start(50);

    bool opened = scenario == u"notice"_s || scenario == u"startup-message"_s;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *form = static_cast<TLorvaneForm *>(TopLevel(u"LorvaneForm"_s));
        if (opened || !form || !form->FirstShown() || QApplication::activeModalWidget())
            return;
        // A memo takes typing only with the focus, which needs the active window.
        auto *memo = form->findChild<QPlainTextEdit *>(u"DayMemo0"_s);
        if (!form->isActiveWindow()) {
            form->activateWindow();
            return;
        }
        memo->setFocus();
        if (!memo->hasFocus())
            return;
        opened = true;
        QTest::keyClicks(memo, u"kept note"_s);
        // Opened from the event loop, so this slot is not what runs the dialog's loop.
        QTimer::singleShot(0, form, [&scenario, form] { OpenModalWindow(scenario, form); });
    });
    driver.start(50);

    const QString folder = qEnvironmentVariable("LV_CHILD_FOLDER");
    const int code = RunLorvane(
        *qApp, ProgramLocation(folder + u"/Lorvane"_s, QCoreApplication::applicationDirPath()));
    std::fflush(stdout);
    std::exit(code);
}
