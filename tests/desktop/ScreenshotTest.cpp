// Pictures of the windows on a desktop with frames, for a person to look at: run with
// LV_SCREENSHOT_DIR set to a folder; without it the tests are skipped.
#include "AppSetup.h"
#include "LorvaneForm.h"
#include "ModalScrForm.h"
#include "PageControl.h"
#include "ProgramLocation.h"
#include "TestFolder.h"
#include "TodayMsgForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Starts the real main form on a temporary settings file, brings it into a certain state and saves
// a picture in the target folder. Start writes the settings, builds the form with its notice
// windows and returns once it is shown. Pictures come either from the form's own rendering or from
// the whole screen. Modal windows block the code that opens them, so their pictures are taken by
// timers set beforehand, which also close the window.
class ScreenshotTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // This runs once, before any form of the suite is built, so that each form starts with the
        // application's font.
        InstallFontSubstitutes();
        QApplication::setFont(DefaultApplicationFont());
    }

    void SetUp() override
    {
        Target = qEnvironmentVariable("LV_SCREENSHOT_DIR");
        // Skipping in SetUp also keeps the test body from running, so no form is started and no
        // folder is created.
        if (Target.isEmpty())
            GTEST_SKIP() << "LV_SCREENSHOT_DIR not set";
        QDir().mkpath(Target);
    }

    // The byte order mark marks the settings as UTF-8, which the Japanese memo title needs. The
    // [Test] section is appended directly, so settings that are passed in have to end with a line
    // break.
    std::unique_ptr<TLorvaneForm> Start(const QByteArray &settings)
    {
        Folder.Write(u"Lorvane.INI"_s,
                     "\xEF\xBB\xBF" + settings + "[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n");
        auto form = std::make_unique<TLorvaneForm>(
            ProgramLocation(Folder.FilePath(u"Lorvane"_s), QCoreApplication::applicationDirPath()));
        form->SetNoticeWindows(new TTodayMsgForm(form->NoticeSource(), form.get()),
                               new TModalScrForm(form.get()));
        form->show();
        // An ASSERT returns without a value and would not compile in a function that returns the
        // form, so failures are recorded with EXPECT and the start goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->FirstShown(); }));
        QTest::qWait(200);
        return form;
    }

    // The whole screen, frames included.
    static QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

    QString Target;
    TestFolder Folder;
};

} // namespace

// Each of the six tab styles on every tab row at the default size, with two titled memo
// pages: the week sheet (page tabs and category tabs) beside the option pages.
TEST_F(ScreenshotTest, TabRowsInEveryStyle)
{
    auto form = Start("[General]\r\nMemoTitle2=仕事のメモ\r\n");
    auto *pages = form->findChild<PageControl *>(u"RzPageControl1"_s);
    auto *style1 = form->findChild<QComboBox *>(u"TabStyle1ComboBox"_s);
    auto *style2 = form->findChild<QComboBox *>(u"TabStyle2ComboBox"_s);
    for (int style = 0; style < 6; ++style) {
        style1->setCurrentIndex(style);
        style2->setCurrentIndex(style);
        pages->SetActivePage(form->findChild<QWidget *>(u"WeekSheet"_s));
        QTest::qWait(100);
        // Rendering the form itself leaves out the window frame and anything that lies over it,
        // unlike a picture of the screen.
        const QImage week = form->grab().toImage();
        pages->SetActivePage(form->findChild<QWidget *>(u"OptSheet"_s));
        QTest::qWait(100);
        const QImage options = form->grab().toImage();
        // Both pictures sit side by side with a white gap of 8 pixels: for a form 700 wide the
        // image is 1408 wide and the second picture starts at 708.
        QImage both(week.width() * 2 + 8, week.height(), QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawImage(0, 0, week);
        painter.drawImage(week.width() + 8, 0, options);
        // Painting has to be finished before the image is saved, while the painter object itself
        // lives on to the end of the loop body.
        painter.end();
        EXPECT_TRUE(both.save(Target + u"/tab-rows-style%1.png"_s.arg(style)));
    }
}

TEST_F(ScreenshotTest, FontDialogOnTheDefaultFont)
{
    auto form = Start({});
    form->findChild<PageControl *>(u"RzPageControl1"_s)
        ->SetActivePage(form->findChild<QWidget *>(u"OptSheet"_s));
    form->findChild<QListWidget *>(u"OptFontListBox"_s)->setCurrentRow(0);
    // The timer is set before the click because the click does not return while the modal dialog
    // is open. It fires in the dialog's own event loop, and the reject lets the click return.
    QTimer::singleShot(1000, [this] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Screen().save(Target + u"/font-dialog.png"_s));
        dialog->reject();
    });
    form->findChild<QPushButton *>(u"RefFontBtn"_s)->click();
}

TEST_F(ScreenshotTest, GridMenuWithShortcuts)
{
    auto form = Start("[ShortCut]\r\nNxtFulAction=Ctrl+F\r\nNxtNewAction=Ctrl+N\r\n"
                      "TodayAction=Ctrl+T\r\nInpDateAction=Ctrl+I\r\n");
    auto *menu = form->findChild<QMenu *>(u"CalPopupMenu"_s);
    form->findChild<QAction *>(u"NxtDayAction"_s)->trigger();
    // Unlike exec, popup returns at once, so the picture can be taken here after a short wait for
    // the menu to be drawn.
    menu->popup(form->mapToGlobal(QPoint(60, 120)));
    QTest::qWait(300);
    EXPECT_TRUE(Screen().save(Target + u"/grid-menu.png"_s));
    menu->hide();
}

TEST_F(ScreenshotTest, NoticeFittedOverTheCalendar)
{
    // The notice opens while Start is still running, so the timer has to be set before it. The 2
    // seconds therefore include building and showing the form.
    QTimer::singleShot(2000, [this] {
        QWidget *notice = QApplication::activeModalWidget();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(Screen().save(Target + u"/notice-fitted.png"_s));
        // The active window is known only as a QWidget, so the dialog's reject slot is called by
        // name.
        QMetaObject::invokeMethod(notice, "reject");
    });
    auto form = Start("[Option]\r\nMsgShow=1\r\nMsgNoCheck=1\r\nFitMsgToCal=1\r\n");
}
