// Details of the main window that a user meets on a real desktop: the font dialog, menu
// shortcuts, list rows, the web address without a browser, the input-method option.
#include "AppSetup.h"
#include "LorvaneForm.h"
#include "MessageRecorder.h"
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
