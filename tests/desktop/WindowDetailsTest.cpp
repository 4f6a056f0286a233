// Details of the main window that a user meets on a real desktop: the font dialog, menu
// shortcuts, list rows, the web address without a browser, the input-method option.
#include "AppSetup.h"
#include "LazyPage.h"
#include "LorvaneForm.h"
#include "MessageRecorder.h"
#include "PageControl.h"
#include "PrivateSessionBus.h"
#include "ProgramLocation.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class WindowDetailsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InstallFontSubstitutes();
        QApplication::setFont(DefaultApplicationFont());
    }

    std::unique_ptr<TLorvaneForm> Start(const QByteArray &settings = {})
    {
        Folder.Write(u"Lorvane.INI"_s,
                     "\xEF\xBB\xBF" + settings + "[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n");
        auto form = std::make_unique<TLorvaneForm>(
            ProgramLocation(Folder.FilePath(u"Lorvane"_s), QCoreApplication::applicationDirPath()));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->FirstShown(); }));
        return form;
    }

    TestFolder Folder;
    MessageRecorder Messages;
};

} // namespace

// The default font's Windows name is not installed: the dialog opens on its substitute,
// and OK without a change keeps the stored name.
TEST_F(WindowDetailsTest, FontDialogOpensOnTheFontInUseAndOkChangesNothing)
{
    auto form = Start();
    form->findChild<QListWidget *>(u"OptFontListBox"_s)->setCurrentRow(0);
    QString offered;
    QTimer::singleShot(0, [&offered] {
        auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered = dialog->currentFont().family();
        dialog->accept();
    });
    form->findChild<QPushButton *>(u"RefFontBtn"_s)->click();
    EXPECT_EQ(offered, QFontInfo(QFont(u"ＭＳ Ｐゴシック"_s, 9)).family());
    EXPECT_EQ(offered, u"IPAPGothic"_s);
    ASSERT_TRUE(form->close());
    const QString settings = QString::fromUtf8(Folder.Read(u"Lorvane.INI"_s));
    EXPECT_FALSE(settings.contains(u"IPAPGothic"_s));
    EXPECT_TRUE(settings.contains(u"FontName=ＭＳ Ｐゴシック"_s));
}

TEST_F(WindowDetailsTest, MenuItemsShowTheirActionsShortcuts)
{
    auto form = Start("[ShortCut]\r\nNxtFulAction=Ctrl+F\r\nInpDateAction=Ctrl+I\r\n");
    auto *grid = form->findChild<QMenu *>(u"CalPopupMenu"_s);
    emit grid->aboutToShow();
    const auto item = [grid](const QString &name) {
        return grid->findChild<QAction *>(name, Qt::FindDirectChildrenOnly)->text();
    };
    EXPECT_TRUE(item(u"NxtFulMonItem"_s).endsWith(u"\tCtrl+F"_s))
        << item(u"NxtFulMonItem"_s).toStdString();
    EXPECT_TRUE(item(u"MovInpDayItem"_s).endsWith(u"\tCtrl+I"_s));
    EXPECT_FALSE(item(u"NxtNewMonItem"_s).contains(u'\t')) << "no shortcut, no column";
    // Shown again, the caption does not collect a second shortcut.
    emit grid->aboutToShow();
    EXPECT_EQ(item(u"MovInpDayItem"_s).count(u'\t'), 1);

    auto *header = form->findChild<QMenu *>(u"JumpPopupMenu"_s);
    emit header->aboutToShow();
    EXPECT_TRUE(header->findChild<QAction *>(u"JumpPopupItem20"_s)->text().endsWith(u"\tCtrl+I"_s));
}

TEST_F(WindowDetailsTest, ShortcutListRowsHoldALineOfTheOptionFont)
{
    auto form = Start("[OptionFont]\r\nFontName=IPAPGothic\r\nFontSize=10\r\n");
    form->findChild<LazyPage *>(u"Opt6TabSheet"_s)->Build();
    auto *list = form->findChild<QListWidget *>(u"ShortCutList"_s);
    ASSERT_GT(list->count(), 0);
    EXPECT_GE(list->visualItemRect(list->item(0)).height(), list->fontMetrics().lineSpacing());
    EXPECT_GT(list->fontMetrics().lineSpacing(), 13) << "a font larger than the old fixed rows";
}

// Without a browser the address is shown, in a message whose text can be selected.
TEST_F(WindowDetailsTest, WebAddressIsShownWhenNoBrowserOpens)
{
    qputenv("PATH", "/nonexistent");
    auto form = Start();
    form->findChild<LazyPage *>(u"VersionTabSheet"_s)->Build();
    auto *url = form->findChild<QLabel *>(u"UrlLabel"_s);
    QTest::mouseClick(url, Qt::LeftButton);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_TRUE(Messages.Messages[0].text.contains(url->text()));
}

// No input-method framework on the test's bus: the option says why it cannot work.
TEST_F(WindowDetailsTest, InputMethodOptionWithoutFrameworkIsGreyedWithTheReason)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    auto form = Start("[Option]\r\nIME_AutoOn=1\r\n");
    auto *option = form->findChild<QCheckBox *>(u"IMECheckBox"_s);
    EXPECT_FALSE(option->isEnabled());
    EXPECT_TRUE(option->isChecked()) << "the stored choice is kept";
    EXPECT_TRUE(option->toolTip().contains(u"fcitx5"_s));
}

// With fcitx5 running (a stand-in on the test's own bus), entering a memo opens the input
// method and leaving a memo page closes it.
TEST_F(WindowDetailsTest, MemosOpenTheInputMethodAndLeavingAMemoPageClosesIt)
{
    PrivateSessionBus bus;
    QString error;
    ASSERT_TRUE(bus.Start(&error)) << error.toStdString();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
    FcitxController controller;
    QDBusConnection service = bus.Connect();
    ASSERT_TRUE(
        service.registerObject(u"/controller"_s, &controller, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(u"org.fcitx.Fcitx5"_s));

    auto form = Start("[Option]\r\nIME_AutoOn=1\r\n");
    EXPECT_TRUE(form->findChild<QCheckBox *>(u"IMECheckBox"_s)->isEnabled());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto focus = [](QWidget *widget) {
        widget->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    };
    const auto lastCallsAre = [&controller](const QStringList &calls) {
        return QTest::qWaitFor(
            [&] { return controller.Calls.mid(controller.Calls.size() - calls.size()) == calls; });
    };
    auto *pages = form->findChild<PageControl *>(u"RzPageControl1"_s);

    auto *dayMemo = form->findChild<QPlainTextEdit *>(u"DayMemo0"_s);
    ASSERT_TRUE(focus(dayMemo));
    EXPECT_TRUE(lastCallsAre({ u"Activate"_s })) << controller.Calls.join(u' ').toStdString();

    pages->SetActivePage(form->findChild<QWidget *>(u"Memo1Sheet"_s));
    ASSERT_TRUE(focus(form->findChild<QPlainTextEdit *>(u"ToDoMemo1"_s)));
    EXPECT_TRUE(lastCallsAre({ u"Activate"_s })) << controller.Calls.join(u' ').toStdString();
    EXPECT_FALSE(controller.Calls.contains(u"Deactivate"_s));

    // Leaving the memo page closes it; a day's memo opens it again (each memo that gets the
    // focus on the way asks again, which changes nothing).
    pages->SetActivePage(form->findChild<QWidget *>(u"WeekSheet"_s));
    ASSERT_TRUE(focus(dayMemo));
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.Calls.contains(u"Deactivate"_s); }));
    EXPECT_TRUE(lastCallsAre({ u"Activate"_s })) << controller.Calls.join(u' ').toStdString();
    EXPECT_EQ(controller.Calls.count(u"Deactivate"_s), 1);
    ASSERT_TRUE(form->close());
}
