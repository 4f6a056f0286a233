// The shortcut page driven on the real window: the listed commands, assigning, the
// duplicate check, removing, and the section "ShortCut" at close.
#include "FindControl.h"
#include "WindowFixture.h"

#include "PageControl.h"
#include "ShortCutText.h"
#include "UsrIniFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Gives the action's position in Actions(), or -1 if no action has that object name. The tests
// also use this number as a row of ShortCutList, so the list must show the actions in the same
// order, one line each.
int ActionIndex(const TLorvaneForm &form, const QString &name)
{
    for (int i = 0; i < form.Actions().size(); ++i) {
        if (form.Actions()[i]->objectName() == name)
            return i;
    }
    return -1;
}

// Sends a real mouse click instead of calling setCurrentRow, so that the page reacts as it does
// for a user and fills the boxes from the line.
void ClickLine(TLorvaneForm &form, int row)
{
    QListWidget *list = FindControl<QListWidget>(form, u"ShortCutList"_s);
    // The click goes to a point in the viewport, so a row further down, such as 23, has to be
    // scrolled into view before its rectangle is taken.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Sets the boxes only. Nothing reaches a command until SKChgBtn is clicked, and then it goes to
// the line selected in the list.
void Compose(TLorvaneForm &form, bool shift, bool ctrl, bool alt, const QString &key)
{
    FindControl<QCheckBox>(form, u"ShiftCheckBox"_s)->setChecked(shift);
    FindControl<QCheckBox>(form, u"CtrlCheckBox"_s)->setChecked(ctrl);
    FindControl<QCheckBox>(form, u"AltCheckBox"_s)->setChecked(alt);
    // findText returns -1 for a text that is not in the list, and setCurrentIndex(-1) then leaves
    // the box with no key chosen.
    FindControl<QComboBox>(form, u"KeyComboBox"_s)
        ->setCurrentIndex(FindControl<QComboBox>(form, u"KeyComboBox"_s)->findText(key));
}

} // namespace

// Stored shortcuts are read in several spellings and written back in one: "ctrl+shift+f1" becomes
// Shift+Ctrl+F1 and "^N" becomes Ctrl+N. A value that names no key, such as Ctrl+Nonsense, leaves
// the command without a shortcut.
TEST_F(WindowTest, ShortCutPageListsTheCommandsWithTheirStoredShortcuts)
{
    WriteSettings(u"[ShortCut]\r\nTodayMsgAction=ctrl+shift+f1\r\nNxtDayAction=^N\r\n"
                  u"BefDayAction=Ctrl+Nonsense\r\nStartFindAction=Alt+F\r\n"_s);
    auto form = Start();
    BuildPage(*form, u"Opt6TabSheet"_s);
    QListWidget *list = FindControl<QListWidget>(*form, u"ShortCutList"_s);
    // An ASSERT, because item() returns null for a row past the end and the lines below use the
    // result directly.
    ASSERT_EQ(list->count(), 27);
    // A line is the caption, a tab and the shortcut text. The tab stays when there is no shortcut,
    // as rows 2 and 25 show.
    EXPECT_EQ(list->item(1)->text(), u"次の日に移動\tCtrl+N"_s);
    EXPECT_EQ(list->item(2)->text(), u"前の日に移動\t"_s);
    EXPECT_EQ(list->item(23)->text(), u"本日のお知らせを表示\tShift+Ctrl+F1"_s);
    EXPECT_EQ(list->item(25)->text(), u"ヘルプ\t"_s);
    QStringList categories;
    for (int i = 0; i < FindControl<QComboBox>(*form, u"CategoryComboBox"_s)->count(); ++i)
        categories.append(FindControl<QComboBox>(*form, u"CategoryComboBox"_s)->itemText(i));
    EXPECT_EQ(categories, (QStringList { u"移動"_s, u"切り換え"_s, u"その他"_s }));
    EXPECT_EQ(FindControl<QComboBox>(*form, u"CategoryComboBox"_s)->currentIndex(), 0);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(FindControl<QComboBox>(*form, u"KeyComboBox"_s)->count(), kKeyNameCount);
    EXPECT_EQ(FindControl<QComboBox>(*form, u"KeyComboBox"_s)->currentIndex(), -1);

    // A click shows the line's shortcut in the boxes and its category.
    ClickLine(*form, 23);
    EXPECT_TRUE(FindControl<QCheckBox>(*form, u"ShiftCheckBox"_s)->isChecked());
    EXPECT_TRUE(FindControl<QCheckBox>(*form, u"CtrlCheckBox"_s)->isChecked());
    EXPECT_FALSE(FindControl<QCheckBox>(*form, u"AltCheckBox"_s)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(*form, u"KeyComboBox"_s)->currentText(), u"F1"_s);
    EXPECT_EQ(FindControl<QComboBox>(*form, u"CategoryComboBox"_s)->currentText(), u"その他"_s);

    // Choosing a category selects its first command and leaves the boxes alone.
    FindControl<QComboBox>(*form, u"CategoryComboBox"_s)->setCurrentIndex(1);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test has
    // to raise it itself.
    emit FindControl<QComboBox>(*form, u"CategoryComboBox"_s)->activated(1);
    EXPECT_EQ(list->currentRow(), ActionIndex(*form, u"ChgMemo1Action"_s));
    EXPECT_EQ(FindControl<QComboBox>(*form, u"KeyComboBox"_s)->currentText(), u"F1"_s);

    // The shortcuts are checked in the file after the close, so the window must be closed before
    // the file is opened.
    ASSERT_TRUE(form->close());
    const UsrIniFile ini(Folder.FilePath(u"Lorvane.INI"_s));
    EXPECT_EQ(ini.ReadString(u"ShortCut", u"TodayMsgAction", {}), u"Shift+Ctrl+F1"_s);
    EXPECT_EQ(ini.ReadString(u"ShortCut", u"NxtDayAction", {}), u"Ctrl+N"_s);
    EXPECT_EQ(ini.ReadString(u"ShortCut", u"StartFindAction", {}), u"Alt+F"_s);
    const QByteArray file = Folder.Read(u"Lorvane.INI"_s);
    // Looks at the raw bytes, since ReadString with an empty default gives the same answer for an
    // empty value and for a missing key.
    EXPECT_TRUE(file.contains("\r\nBefDayAction=\r\n"));
    // This command was not in the settings at the start, yet it gets a line with an empty value.
    EXPECT_TRUE(file.contains("\r\nFindCopyAllAction=\r\n"));
}

// One window goes through the whole sequence, and the message count adds up: 1 after the
// duplicate, 2 after the empty shortcut. It must stay 2 from there on, which shows that each later
// step raised no box.
TEST_F(WindowTest, AssigningRefusesDuplicatesAndRemovingClearsTheShortcut)
{
    // Ctrl+N is taken from the start, ready for the duplicate check. DebugTime puts the window on
    // 8 May 2024, so that the day reached by the new shortcut can be checked as a fixed number.
    WriteSettings(u"[ShortCut]\r\nNxtDayAction=Ctrl+N\r\n"
                  u"[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n"_s);
    auto form = Start();
    BuildPage(*form, u"Opt6TabSheet"_s);
    const int nxtNew = ActionIndex(*form, u"NxtNewAction"_s);
    const int befDay = ActionIndex(*form, u"BefDayAction"_s);
    QAction *befDayAction = form->Actions()[befDay];

    ClickLine(*form, nxtNew);
    // Composes Ctrl+N, which NxtDayAction already holds.
    Compose(*form, false, true, false, u"N"_s);
    FindControl<QPushButton>(*form, u"SKChgBtn"_s)->click();
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"ショートカットキーが重複しています"_s);
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Error);
    // A refusal must leave both the action and its line in the list as they were.
    EXPECT_TRUE(form->Actions()[nxtNew]->shortcut().isEmpty());
    EXPECT_EQ(FindControl<QListWidget>(*form, u"ShortCutList"_s)->item(nxtNew)->text(),
              u"次の新月に移動\t"_s);

    // No key composes no shortcut, which equals every other command without one.
    Compose(*form, false, false, false, u""_s);
    FindControl<QPushButton>(*form, u"SKChgBtn"_s)->click();
    EXPECT_EQ(Messages.Messages.size(), 2);

    ClickLine(*form, befDay);
    Compose(*form, true, false, true, u"PgUp"_s);
    FindControl<QPushButton>(*form, u"SKChgBtn"_s)->click();
    EXPECT_EQ(Messages.Messages.size(), 2);
    EXPECT_EQ(FindControl<QListWidget>(*form, u"ShortCutList"_s)->item(befDay)->text(),
              u"前の日に移動\tShift+Alt+PgUp"_s);
    // The list text alone would not prove that the key works, so the action's own key sequence is
    // compared too.
    EXPECT_EQ(befDayAction->shortcut(),
              QKeySequence(Qt::ShiftModifier | Qt::AltModifier | Qt::Key_PageUp));

    // For a person to look at: the shortcut column at its tab stop.
    if (const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR"); !target.isEmpty()) {
        FindControl<PageControl>(*form, u"RzPageControl1"_s)
            ->SetActivePage(FindControl<QWidget>(*form, u"OptSheet"_s));
        FindControl<PageControl>(*form, u"RzPageControl2"_s)
            ->SetActivePage(form->findChild<QWidget *>(u"Opt6TabSheet"_s));
        // Lets the page change be laid out and painted before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(target + u"/shortcut-page.png"_s));
    }

    // The new shortcut works at once.
    QTest::keyClick(form.get(), Qt::Key_PageUp, Qt::ShiftModifier | Qt::AltModifier);
    // One day back from the 8th.
    EXPECT_EQ(form->SelectedDate().Day, 7);

    // Another command's own shortcut may be given again to it.
    ClickLine(*form, ActionIndex(*form, u"NxtDayAction"_s));
    // The click on the line has put Ctrl+N in the boxes, so the button assigns the value the
    // command already has. The duplicate check must therefore leave out the selected command.
    FindControl<QPushButton>(*form, u"SKChgBtn"_s)->click();
    EXPECT_EQ(Messages.Messages.size(), 2);

    ClickLine(*form, befDay);
    // Removing has to reach three places: the line in the list, the action itself and the boxes.
    FindControl<QPushButton>(*form, u"ClrBtn"_s)->click();
    EXPECT_EQ(FindControl<QListWidget>(*form, u"ShortCutList"_s)->item(befDay)->text(),
              u"前の日に移動\t"_s);
    EXPECT_TRUE(befDayAction->shortcut().isEmpty());
    EXPECT_FALSE(FindControl<QCheckBox>(*form, u"ShiftCheckBox"_s)->isChecked());
    EXPECT_FALSE(FindControl<QCheckBox>(*form, u"AltCheckBox"_s)->isChecked());
    EXPECT_EQ(FindControl<QComboBox>(*form, u"KeyComboBox"_s)->currentIndex(), -1);

    // Nothing selected: both buttons do nothing.
    FindControl<QListWidget>(*form, u"ShortCutList"_s)->setCurrentRow(-1);
    // Ctrl+Q gives the button something it could assign, so only the missing selection can hold it
    // back.
    Compose(*form, false, true, false, u"Q"_s);
    FindControl<QPushButton>(*form, u"SKChgBtn"_s)->click();
    FindControl<QPushButton>(*form, u"ClrBtn"_s)->click();
    EXPECT_EQ(Messages.Messages.size(), 2);
    EXPECT_EQ(form->Actions()[ActionIndex(*form, u"NxtDayAction"_s)]->shortcut(),
              QKeySequence(u"Ctrl+N"_s));

    ASSERT_TRUE(form->close());
    const QByteArray file = Folder.Read(u"Lorvane.INI"_s);
    // A removed shortcut is stored as an empty value; its line is not dropped from the section.
    EXPECT_TRUE(file.contains("\r\nBefDayAction=\r\n"));
    EXPECT_TRUE(file.contains("\r\nNxtDayAction=Ctrl+N\r\n"));
}
