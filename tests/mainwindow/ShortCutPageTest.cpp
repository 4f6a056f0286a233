// The shortcut page driven on the real window: the listed commands, assigning, the
// duplicate check, removing, and the section "ShortCut" at close.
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

int ActionIndex(const TLorvaneForm &form, const QString &name)
{
    for (int i = 0; i < form.ActionList1.size(); ++i) {
        if (form.ActionList1[i]->objectName() == name)
            return i;
    }
    return -1;
}

void ClickLine(TLorvaneForm &form, int row)
{
    QListWidget *list = form.ShortCutList;
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

void Compose(TLorvaneForm &form, bool shift, bool ctrl, bool alt, const QString &key)
{
    form.ShiftCheckBox->setChecked(shift);
    form.CtrlCheckBox->setChecked(ctrl);
    form.AltCheckBox->setChecked(alt);
    form.KeyComboBox->setCurrentIndex(form.KeyComboBox->findText(key));
}

} // namespace

TEST_F(WindowTest, ShortCutPageListsTheCommandsWithTheirStoredShortcuts)
{
    WriteSettings(u"[ShortCut]\r\nTodayMsgAction=ctrl+shift+f1\r\nNxtDayAction=^N\r\n"
                  u"BefDayAction=Ctrl+Nonsense\r\nStartFindAction=Alt+F\r\n"_s);
    auto form = Start();
    QListWidget *list = form->ShortCutList;
    ASSERT_EQ(list->count(), 26);
    EXPECT_EQ(list->item(1)->text(), u"次の日に移動\tCtrl+N"_s);
    EXPECT_EQ(list->item(2)->text(), u"前の日に移動\t"_s);
    EXPECT_EQ(list->item(23)->text(), u"本日のお知らせを表示\tShift+Ctrl+F1"_s);
    EXPECT_EQ(list->item(25)->text(), u"ヘルプ\t"_s);
    QStringList categories;
    for (int i = 0; i < form->CategoryComboBox->count(); ++i)
        categories.append(form->CategoryComboBox->itemText(i));
    EXPECT_EQ(categories, (QStringList { u"移動"_s, u"切り換え"_s, u"その他"_s }));
    EXPECT_EQ(form->CategoryComboBox->currentIndex(), 0);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(form->KeyComboBox->count(), kKeyNameCount);
    EXPECT_EQ(form->KeyComboBox->currentIndex(), -1);

    // A click shows the line's shortcut in the boxes and its category.
    ClickLine(*form, 23);
    EXPECT_TRUE(form->ShiftCheckBox->isChecked());
    EXPECT_TRUE(form->CtrlCheckBox->isChecked());
    EXPECT_FALSE(form->AltCheckBox->isChecked());
    EXPECT_EQ(form->KeyComboBox->currentText(), u"F1"_s);
    EXPECT_EQ(form->CategoryComboBox->currentText(), u"その他"_s);

    // Choosing a category selects its first command and leaves the boxes alone.
    form->CategoryComboBox->setCurrentIndex(1);
    emit form->CategoryComboBox->activated(1);
    EXPECT_EQ(list->currentRow(), ActionIndex(*form, u"ChgMemo1Action"_s));
    EXPECT_EQ(form->KeyComboBox->currentText(), u"F1"_s);

    ASSERT_TRUE(form->close());
    const UsrIniFile ini(Folder.FilePath(u"Lorvane.INI"_s));
    EXPECT_EQ(ini.ReadString(u"ShortCut", u"TodayMsgAction", {}), u"Shift+Ctrl+F1"_s);
    EXPECT_EQ(ini.ReadString(u"ShortCut", u"NxtDayAction", {}), u"Ctrl+N"_s);
    EXPECT_EQ(ini.ReadString(u"ShortCut", u"StartFindAction", {}), u"Alt+F"_s);
    const QByteArray file = Folder.Read(u"Lorvane.INI"_s);
    EXPECT_TRUE(file.contains("\r\nBefDayAction=\r\n"));
    EXPECT_TRUE(file.contains("\r\nFindCopyAllAction=\r\n"));
}

TEST_F(WindowTest, AssigningRefusesDuplicatesAndRemovingClearsTheShortcut)
{
    WriteSettings(u"[ShortCut]\r\nNxtDayAction=Ctrl+N\r\n"
                  u"[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n"_s);
    auto form = Start();
    const int nxtNew = ActionIndex(*form, u"NxtNewAction"_s);
    const int befDay = ActionIndex(*form, u"BefDayAction"_s);
    QAction *befDayAction = form->ActionList1[befDay];

    ClickLine(*form, nxtNew);
    Compose(*form, false, true, false, u"N"_s);
    form->SKChgBtn->click();
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"ショートカットキーが重複しています"_s);
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Error);
    EXPECT_TRUE(form->ActionList1[nxtNew]->shortcut().isEmpty());
    EXPECT_EQ(form->ShortCutList->item(nxtNew)->text(), u"次の新月に移動\t"_s);

    // No key composes no shortcut, which equals every other command without one.
    Compose(*form, false, false, false, u""_s);
    form->SKChgBtn->click();
    EXPECT_EQ(Messages.Messages.size(), 2);

    ClickLine(*form, befDay);
    Compose(*form, true, false, true, u"PgUp"_s);
    form->SKChgBtn->click();
    EXPECT_EQ(Messages.Messages.size(), 2);
    EXPECT_EQ(form->ShortCutList->item(befDay)->text(), u"前の日に移動\tShift+Alt+PgUp"_s);
    EXPECT_EQ(befDayAction->shortcut(),
              QKeySequence(Qt::ShiftModifier | Qt::AltModifier | Qt::Key_PageUp));

    // For a person to look at: the shortcut column at its tab stop.
    if (const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR"); !target.isEmpty()) {
        form->RzPageControl1->SetActivePage(form->OptSheet);
        form->RzPageControl2->SetActivePage(form->findChild<QWidget *>(u"Opt6TabSheet"_s));
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(target + u"/shortcut-page.png"_s));
    }

    // The new shortcut works at once.
    QTest::keyClick(form.get(), Qt::Key_PageUp, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(form->SelectedDate().Day, 7);

    // Another command's own shortcut may be given again to it.
    ClickLine(*form, ActionIndex(*form, u"NxtDayAction"_s));
    form->SKChgBtn->click();
    EXPECT_EQ(Messages.Messages.size(), 2);

    ClickLine(*form, befDay);
    form->ClrBtn->click();
    EXPECT_EQ(form->ShortCutList->item(befDay)->text(), u"前の日に移動\t"_s);
    EXPECT_TRUE(befDayAction->shortcut().isEmpty());
    EXPECT_FALSE(form->ShiftCheckBox->isChecked());
    EXPECT_FALSE(form->AltCheckBox->isChecked());
    EXPECT_EQ(form->KeyComboBox->currentIndex(), -1);

    // Nothing selected: both buttons do nothing.
    form->ShortCutList->setCurrentRow(-1);
    Compose(*form, false, true, false, u"Q"_s);
    form->SKChgBtn->click();
    form->ClrBtn->click();
    EXPECT_EQ(Messages.Messages.size(), 2);
    EXPECT_EQ(form->ActionList1[ActionIndex(*form, u"NxtDayAction"_s)]->shortcut(),
              QKeySequence(u"Ctrl+N"_s));

    ASSERT_TRUE(form->close());
    const QByteArray file = Folder.Read(u"Lorvane.INI"_s);
    EXPECT_TRUE(file.contains("\r\nBefDayAction=\r\n"));
    EXPECT_TRUE(file.contains("\r\nNxtDayAction=Ctrl+N\r\n"));
}
