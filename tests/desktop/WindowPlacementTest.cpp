// The main window and the notice on a desktop with window frames: starting and closing
// leaves the stored bounds as they were, and bounds out of reach come back on screen.
#include "AppSetup.h"
#include "LorvaneForm.h"
#include "ModalScrForm.h"
#include "ProgramLocation.h"
#include "TestFolder.h"
#include "TodayMsgForm.h"
#include "UsrIniFile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Starts the main window on a settings file in a temporary folder and compares the bounds stored
// there with the frames seen on screen. WriteSettings() must come before Start(), which shows the
// form and dismisses the start-up notice. Stored() then reads back what the program wrote. The
// folder lasts for a whole test, so a later start sees what the previous close left behind.
constexpr int kSettleMs = 20000;

// Opens the file anew on each call, so the result is what is on disk at that moment. The -1
// defaults stand out from the bounds the tests expect.
QRect Stored(const QString &path, QStringView section)
{
    const UsrIniFile ini(path);
    return QRect(ini.ReadInteger(section, u"WinLeft", -1), ini.ReadInteger(section, u"WinTop", -1),
                 ini.ReadInteger(section, u"WinWidth", -1),
                 ini.ReadInteger(section, u"WinHeight", -1));
}

class WindowPlacementTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallFontSubstitutes();
        QApplication::setFont(DefaultApplicationFont());
    }

    // The text must end with a line break, or the [Test] header would be joined to its last line.
    void WriteSettings(const QByteArray &text)
    {
        Folder.Write(u"Lorvane.INI"_s,
                     "\xEF\xBB\xBF" + text + "[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n");
    }

    QString SettingsPath() const { return Folder.FilePath(u"Lorvane.INI"_s); }

    // Starts the windows as the program does; the start-up notice, when it comes, is closed
    // once the window manager has framed it where its settings say.
    std::unique_ptr<TLorvaneForm> Start(QRect *noticeSeen = nullptr)
    {
        auto form = std::make_unique<TLorvaneForm>(
            ProgramLocation(Folder.FilePath(u"Lorvane"_s), QCoreApplication::applicationDirPath()));
        // Set before show(), because the notice opens during the first showing.
        form->SetNoticeWindows(new TTodayMsgForm(form->NoticeSource(), form.get()),
                               new TModalScrForm(form.get()));
        // Read before the form is shown, so that nothing the notice stores on closing can alter
        // the expected value.
        const QRect noticeStored = Stored(SettingsPath(), u"TodayMsg");
        QTimer closer;
        // A timer, because the modal notice runs its own event loop and code placed after show()
        // could not close it in time.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget *notice = QApplication::activeModalWidget();
            if (!notice || notice->objectName() != u"TodayMsgForm"_s)
                return;
            // Allows 20000 / 20 = 1000 ticks, about 20 seconds. After that the notice is closed
            // wherever it stands, so a wrong position fails the caller's comparison instead of
            // hanging the test.
            if (notice->frameGeometry() != noticeStored && closer.remainingTime() >= 0
                && closer.property("waited").toInt() < kSettleMs / 20) {
                closer.setProperty("waited", closer.property("waited").toInt() + 1);
                return;
            }
            if (noticeSeen)
                *noticeSeen = notice->frameGeometry();
            QMetaObject::invokeMethod(notice, "reject");
        });
        closer.start(20);
        form->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->FirstShown(); }, kSettleMs));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    TestFolder Folder;
};

} // namespace

// Each cycle starts from the file the previous close wrote, so a frame offset added on saving
// would show as drift. If no notice appears, noticeSeen stays a null rectangle and the comparison
// fails.
TEST_F(WindowPlacementTest, TenStartsLeaveTheMainWindowAndTheNoticeWhereTheyWere)
{
    const QRect main(300, 45, 720, 540);
    const QRect notice(60, 70, 320, 320);
    WriteSettings("[General]\r\nWinLeft=300\r\nWinTop=45\r\nWinWidth=720\r\nWinHeight=540\r\n"
                  "[Option]\r\nMsgShow=1\r\nMsgNoCheck=1\r\n"
                  "[TodayMsg]\r\nWinLeft=60\r\nWinTop=70\r\nWinWidth=320\r\nWinHeight=320\r\n");
    for (int cycle = 0; cycle < 10; ++cycle) {
        QRect noticeSeen;
        auto form = Start(&noticeSeen);
        EXPECT_EQ(noticeSeen, notice) << "cycle " << cycle;
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == main; }, kSettleMs))
            << "cycle " << cycle;
        ASSERT_TRUE(form->close());
        ASSERT_EQ(Stored(SettingsPath(), u"General"), main) << "cycle " << cycle;
        ASSERT_EQ(Stored(SettingsPath(), u"TodayMsg"), notice) << "cycle " << cycle;
    }
}

TEST_F(WindowPlacementTest, BoundsOutOfReachComeBackOnScreenAndAreWrittenBack)
{
    WriteSettings("[General]\r\nWinLeft=200\r\nWinTop=-500\r\nWinWidth=700\r\nWinHeight=99999\r\n");
    auto form = Start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Left 200 and width 700 are kept, which needs an available area reaching from x 200 to 900.
    // Top -500 becomes the area's top and height 99999 its height.
    const QRect corrected(200, area.top(), 700, area.height());
    // Written back at once, before any close.
    EXPECT_EQ(Stored(SettingsPath(), u"General"), corrected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry() == corrected; }, kSettleMs))
        << form->frameGeometry().y() << ' ' << form->frameGeometry().height();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Stored(SettingsPath(), u"General"), corrected);
}
