// The option widgets as the live values of their settings, the colours applied to the
// controls, the tab styles, and the events the window watches on its controls.
#include "LorvaneForm.h"

#include "ActionTable.h"
#include "GradientStatusBar.h"
#include "PageControl.h"
#include "SettingsKeys.h"
#include "TabControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Works on a copy of the widget's own palette, so the roles other than Base and Text keep their
// colours.
void SetTextColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

} // namespace

// Fills the widgets from the settings store, but takes the tab names from TabStr and the moon hour
// from CalMoonTime, so both must hold their values before the call. OptionChanged ignores the
// changes made here while the window is hidden or another page is active.
void TLorvaneForm::ReadOptionWidgets()
{
    const UsrIniFile &ini = *SettingsStore;
    MsgShowCheckBox->setChecked(ReadFlag(ini, Setting::MsgShow));
    OnceCheckBox->setChecked(ReadFlag(ini, Setting::MsgOnce));
    // The position in this array is the index of the check box. TodayMsgActionExecute hands the
    // boxes on in that order beside the notice's four texts, and WriteOptionWidgets relies on the
    // same pairing.
    const std::array<const SettingKey *, 4> conditions { &Setting::MsgCheck1, &Setting::MsgCheck2,
                                                         &Setting::MsgCheck3, &Setting::MsgCheck4 };
    for (int i = 0; i < 4; ++i)
        ChkCheckBoxes[i]->setChecked(ReadFlag(ini, *conditions[i]));
    NoChkCheckBox->setChecked(ReadFlag(ini, Setting::MsgNoCheck));
    MsgSoundEdit->setText(ReadText(ini, Setting::MsgSound));
    FitMsgCheckBox->setChecked(ReadFlag(ini, Setting::FitMsgToCal));
    ModalScrCheckBox->setChecked(ReadFlag(ini, Setting::MsgModalScr));
    ModalAlphaEdit->setText(ReadText(ini, Setting::MsgModalAlpha));

    for (int tab = 0; tab < 4; ++tab)
        TabStrEdits[tab]->setText(TabStr[tab]);
    // Stored days count from 1, entries from 0: a stored 1 selects entry 0 and 7 selects entry 6,
    // while 0 or 8 selects nothing (-1).
    const int weekStart = ReadInt(ini, Setting::WeekStart);
    StrWkComboBox->setCurrentIndex(weekStart >= 1 && weekStart <= 7 ? weekStart - 1 : -1);
    IMECheckBox->setChecked(ReadFlag(ini, Setting::IME_AutoOn));
    KoyomiCheckBox->setChecked(ReadFlag(ini, Setting::ShowKoyomi));
    ReadCountTarget(Setting::CountDate, 0);
    ReadCountTarget(Setting::CountDate2, 1);
    CntCurPosCheckBox->setChecked(ReadFlag(ini, Setting::CountCurPos));
    const std::array<const SettingKey *, 3> marks { &Setting::MarkStr1, &Setting::MarkStr2,
                                                    &Setting::MarkStr3 };
    for (int i = 0; i < 3; ++i)
        MarkEdits[i]->setText(ReadText(ini, *marks[i]));

    // An entry's index is its hour. Adding the first entry to an empty box makes it current, and
    // OptionChanged would take that 0 as the moon hour if it did not return early.
    MonTimComboBox->clear();
    for (int hour = 0; hour < 24; ++hour)
        MonTimComboBox->addItem(QString::number(hour));
    MonTimComboBox->setCurrentIndex(CalMoonTime);

    for (QComboBox *box : { TabStyle1ComboBox, TabStyle2ComboBox }) {
        box->clear();
        for (QStringView name : kTabStyleNames)
            box->addItem(name.toString());
    }
    const int style1 = ReadInt(ini, Setting::TabStyle1);
    const int style2 = ReadInt(ini, Setting::TabStyle2);
    TabStyle1ComboBox->setCurrentIndex(style1 >= 0 && style1 < kTabStyleCount ? style1 : -1);
    TabStyle2ComboBox->setCurrentIndex(style2 >= 0 && style2 < kTabStyleCount ? style2 : -1);
    // Adding the names has already made entry 0 current, so a stored 0 brings no index change; the
    // direct calls apply the style in that case too.
    TabStyle1ComboBoxChange();
    TabStyle2ComboBoxChange();
}

// A stored count date shows as plain numbers; its menu item and action learn the date.
void TLorvaneForm::ReadCountTarget(const SettingKey &key, int target)
{
    const QDate date = ReadCountDate(*SettingsStore, key);
    if (!date.isValid())
        return;
    // A reference into CountTargets, still read while the edits are filled. Setting the year emits
    // textChanged while month and day may be empty; if OptionChanged acted on that,
    // ReadCountTargetEdits would zero this same target halfway through.
    CountTarget &count = CountTargets[target];
    count = CountTarget { DateToDateTime(date), date.year(), date.month(), date.day() };
    CntYearEdits[target]->setText(QString::number(count.Year));
    CntMonEdits[target]->setText(QString::number(count.Month));
    CntDayEdits[target]->setText(QString::number(count.Day));
    (target == 0 ? MovCntDay1Item : MovCntDay2Item)
        ->setText(FormatDateTime(u"yy/mm/dd"_s, count.Value));
    // The Tag is the date as a whole day number, the same form ReadCountTargetEdits stores after
    // an edit.
    Action(target == 0 ? ActionId::CntDay1Action : ActionId::CntDay2Action)
        ->setProperty("Tag", WholeDays(count.Value));
}

void TLorvaneForm::WriteOptionWidgets()
{
    UsrIniFile &ini = *SettingsStore;
    WriteFlag(ini, Setting::SaveUTF8, SaveUtf8CheckBox->isChecked());
    WriteFlag(ini, Setting::MsgShow, MsgShowCheckBox->isChecked());
    WriteFlag(ini, Setting::MsgOnce, OnceCheckBox->isChecked());
    WriteFlag(ini, Setting::MsgCheck1, ChkCheckBoxes[0]->isChecked());
    WriteFlag(ini, Setting::MsgCheck2, ChkCheckBoxes[1]->isChecked());
    WriteFlag(ini, Setting::MsgCheck3, ChkCheckBoxes[2]->isChecked());
    WriteFlag(ini, Setting::MsgCheck4, ChkCheckBoxes[3]->isChecked());
    WriteFlag(ini, Setting::MsgNoCheck, NoChkCheckBox->isChecked());
    WriteText(ini, Setting::MsgSound, MsgSoundEdit->text());
    WriteFlag(ini, Setting::FitMsgToCal, FitMsgCheckBox->isChecked());
    WriteFlag(ini, Setting::MsgModalScr, ModalScrCheckBox->isChecked());
    WriteText(ini, Setting::MsgModalAlpha, ModalAlphaEdit->text());
    // Back to counting from 1: entry 6 is stored as 7. No selection, -1, becomes 0, which
    // ReadOptionWidgets turns into no selection again.
    WriteInt(ini, Setting::WeekStart, StrWkComboBox->currentIndex() + 1);
    WriteFlag(ini, Setting::IME_AutoOn, IMECheckBox->isChecked());
    WriteFlag(ini, Setting::ShowKoyomi, KoyomiCheckBox->isChecked());
    const std::array<const SettingKey *, 2> countKeys { &Setting::CountDate, &Setting::CountDate2 };
    for (int target = 0; target < 2; ++target) {
        // Day 0 marks an unset target and is written as an invalid QDate. The members are used
        // instead of the edits because the edits may show an impossible date, such as 31 April,
        // that ReadCountTargetEdits refused.
        const CountTarget &count = CountTargets[target];
        WriteCountDate(ini, *countKeys[target],
                       count.Day != 0 ? QDate(count.Year, count.Month, count.Day) : QDate());
    }
    WriteFlag(ini, Setting::CountCurPos, CntCurPosCheckBox->isChecked());
    WriteInt(ini, Setting::CalMoonTime, CalMoonTime);
    WriteText(ini, Setting::MarkStr1, MarkEdits[0]->text());
    WriteText(ini, Setting::MarkStr2, MarkEdits[1]->text());
    WriteText(ini, Setting::MarkStr3, MarkEdits[2]->text());
    WriteInt(ini, Setting::TabStyle1, TabStyle1ComboBox->currentIndex());
    WriteInt(ini, Setting::TabStyle2, TabStyle2ComboBox->currentIndex());
}

// With an index, stores the new colour and then applies it; with -1, value is ignored and the
// whole table is applied as it stands. The window palette and the tabs are redone just for -1, 0
// and 1, the remaining controls on every call.
void TLorvaneForm::ApplyColor(int index, TColor value)
{
    if (index != -1)
        Colors[index] = value;
    const QColor back = Color(ColorIndex::BackGr);
    const QColor fore = Color(ColorIndex::ForeGr);
    if (index == -1 || index == 0 || index == 1) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::WindowText, fore);
        setPalette(palette);
        // Changed as copies and set back whole, so the tab colours not named here stay as they
        // were.
        TabColors pageColors = RzPageControl1->Colors();
        TabColors tabColors = MemRzTabControl->Colors();
        for (TabColors *colors : { &pageColors, &tabColors }) {
            colors->Unselected = back;
            colors->SelectedText = fore;
            colors->UnselectedText = fore;
        }
        RzPageControl1->SetColors(pageColors);
        MemRzTabControl->SetColors(tabColors);
    }
    SetTextColors(ToDoMemos[0], Color(ColorIndex::MemoBgX), Color(ColorIndex::MemoFgX));
    SetTextColors(ToDoMemos[1], Color(ColorIndex::MemoBgY), Color(ColorIndex::MemoFgY));
    SetTextColors(ToDoMemos[2], Color(ColorIndex::MemoBgZ), Color(ColorIndex::MemoFgZ));
    SetTextColors(FindListBox, Color(ColorIndex::FindBg), Color(ColorIndex::FindFg));
    RzStatusBar1->SetFontColor(fore);
    RzStatusBar1->SetGradientColors(back, back);
    // A scroll area paints its items on the viewport, so that is the widget to redraw.
    if (index != -1)
        OptColListBox->viewport()->update();
}

// An index without a style, such as -1 for no selection, leaves the control's present style in
// place.
void TLorvaneForm::TabStyle1ComboBoxChange()
{
    if (const auto style = TabStyleFromIndex(TabStyle1ComboBox->currentIndex()))
        RzPageControl1->SetStyle(*style);
}

void TLorvaneForm::TabStyle2ComboBoxChange()
{
    if (const auto style = TabStyleFromIndex(TabStyle2ComboBox->currentIndex()))
        MemRzTabControl->SetStyle(*style);
}

// Returning true ends the handling of the click on the label. The memo branches do their work and
// fall through to the base class, so the memo still receives its focus event.
bool TLorvaneForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == UrlLabel && event->type() == QEvent::MouseButtonRelease) {
        UrlLabelClick();
        return true;
    }
    auto *memo = qobject_cast<QPlainTextEdit *>(watched);
    if (memo && event->type() == QEvent::FocusIn) {
        WekMemoEnter(memo);
    } else if (memo && event->type() == QEvent::FocusOut
               && std::find(ToDoMemos.begin(), ToDoMemos.end(), memo) != ToDoMemos.end()) {
        // Only the memo pages switch the input method off when left.
        WekMemoExit(memo);
    }
    return QMainWindow::eventFilter(watched, event);
}
