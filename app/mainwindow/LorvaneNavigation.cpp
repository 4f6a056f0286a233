// The commands that move the selected date: the move buttons and actions, the next full
// and new moon, the date input box, the header's month menu, the grid's menu and the
// count-day targets. Each ends in GoToDate.
#include "LorvaneForm.h"

#include "ActionTable.h"
#include "DateInput.h"
#include "DateSteps.h"
#include "NavigationMenus.h"
#include "StatusPane.h"
#include "StatusTexts.h"
#include "Userfunc.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// A menu item that runs an action shows the action's shortcut, after a tab as menus
// show shortcuts.
QString WithShortcut(const QString &caption, const QAction *action)
{
    const QKeySequence shortcut = action->shortcut();
    // Without a shortcut no tab is added, which would otherwise leave an empty shortcut column.
    return shortcut.isEmpty() ? caption
                              : caption + u'\t' + shortcut.toString(QKeySequence::NativeText);
}

QAction *MenuItem(const QMenu *menu, const QString &name)
{
    // Looks at the menu's direct children only. The callers use the result unchecked, so the name
    // must be one given to an item of this menu.
    return menu->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

} // namespace

void TLorvaneForm::ConnectNavigation()
{
    connect(JumpPopupMenu, &QMenu::aboutToShow, this, &TLorvaneForm::JumpPopupMenuPopup);
    const QList<QAction *> items = JumpPopupMenu->actions();
    for (QAction *item : items) {
        if (item->property("Tag").toInt() == kJumpMenuInputItem) {
            // Bound to the date input action: it shows that caption and runs it.
            connect(item, &QAction::triggered, Action(ActionId::InpDateAction), &QAction::trigger);
        } else {
            // The item is captured by pointer and its text is read at the click, so the handler
            // works with the caption set when the menu was last opened.
            connect(item, &QAction::triggered, this, [this, item] { JumpPopupItemClick(item); });
        }
    }
    connect(CalPopupMenu, &QMenu::aboutToShow, this, &TLorvaneForm::CalPopupMenuPopup);
}

TDateTime TLorvaneForm::SelectedValue() const
{
    return DateToDateTime(QDate(View.Selected().Year, View.Selected().Month, View.Selected().Day));
}

TDateTime TLorvaneForm::TodayValue() const
{
    // Built from the stored Today and not from the clock, so it agrees with the day the grid marks
    // as today.
    return DateToDateTime(QDate(Today.Year, Today.Month, Today.Day));
}

// Day counts run from the selected date when the options ask for it, else from today.
TDateTime TLorvaneForm::CountReference() const
{
    return CntCurPosCheckBox->isChecked() ? SelectedValue() : TodayValue();
}

std::optional<TDateTime> TLorvaneForm::CountTargetValue(int target) const
{
    const CountTarget &count = CountTargets[target];
    // A Day of 0 marks a target that is not set; its Value is not to be used then.
    if (count.Day == 0)
        return std::nullopt;
    return count.Value;
}

void TLorvaneForm::MoveBtnClick(QAction *sender)
{
    // The sender's Tag selects the step, so the move buttons and actions can share this handler.
    // The step starts from the selected date.
    const std::optional<TDateTime> target
        = MoveStepTarget(sender->property("Tag").toInt(), View.Selected().Year,
                         View.Selected().Month, View.Selected().Day, CurrentDateTime());
    if (!target) {
        // A step beyond the first or last day the calendar holds.
        ShowErrorMessage(QString::fromUtf16(kDateConversionMessage));
        return;
    }
    GoToDate(*target);
}

void TLorvaneForm::NxtFulActionExecute()
{
    // The search starts at the selected day and not at today, so repeated use goes from one full
    // moon to the next. The angle 180 stands for full moon, and NxtNewActionExecute passes 0 for
    // new moon.
    GoToDate(
        NextPhaseAfterDay(View.Selected().Year, View.Selected().Month, View.Selected().Day, 180));
}

void TLorvaneForm::NxtNewActionExecute()
{
    GoToDate(
        NextPhaseAfterDay(View.Selected().Year, View.Selected().Month, View.Selected().Day, 0));
}

void TLorvaneForm::InpDateActionExecute()
{
    QInputDialog dialog(this);
    dialog.setObjectName(u"InpDateDialog"_s);
    dialog.setWindowTitle(u"指定した日付へ"_s);
    dialog.setLabelText(u"日付を入力してください"_s);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    // Cancelling and confirming an empty field both leave the date as it is, without a message;
    // only text that cannot be read as a date is reported.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString text = dialog.textValue();
    if (text.isEmpty())
        return;
    // The selected date goes in with the text, so the result may depend on where the calendar
    // stands.
    const std::optional<TDateTime> date
        = ParseDateInput(text, View.Selected().Year, View.Selected().Month, View.Selected().Day);
    if (!date) {
        ShowErrorMessage(QString::fromUtf16(kInvalidDateMessage), u"エラー"_s);
        return;
    }
    GoToDate(*date);
}

void TLorvaneForm::JumpPopupMenuPopup()
{
    // The captions depend on the selected month, so they are made anew each time the menu opens.
    const std::array<QString, kJumpMenuItemCount> captions
        = JumpMenuCaptions(View.Selected().Year, View.Selected().Month);
    const QList<QAction *> items = JumpPopupMenu->actions();
    for (QAction *item : items) {
        const int tag = item->property("Tag").toInt();
        // The Tag is the index into captions, so items with a Tag outside the array are left
        // alone.
        if (tag < 0 || tag >= kJumpMenuItemCount)
            continue;
        if (tag == kJumpMenuInputItem) {
            const QAction *input = Action(ActionId::InpDateAction);
            item->setText(WithShortcut(input->text(), input));
            continue;
        }
        const bool separator = captions[tag] == u"-"_s;
        // Set in both directions, so an item that was a separator last time can become a normal
        // entry again.
        item->setSeparator(separator);
        item->setText(separator ? QString() : captions[tag]);
    }
}

void TLorvaneForm::JumpPopupItemClick(QAction *item)
{
    if (item->property("Tag").toInt() >= kJumpMenuItemCount - 1)
        return;
    // The date is read back from the visible caption, so JumpMenuTarget has to understand whatever
    // JumpMenuCaptions writes.
    const std::optional<TDateTime> date = JumpMenuTarget(item->text());
    if (!date) {
        ShowErrorMessage(QString::fromUtf16(kInvalidDateMessage), u"エラー"_s);
        return;
    }
    GoToDate(*date);
}

void TLorvaneForm::CalPopupMenuPopup()
{
    const int y = View.Selected().Year;
    const int m = View.Selected().Month;
    const int d = View.Selected().Day;
    MenuItem(CalPopupMenu, u"NxtFulMonItem"_s)
        ->setText(NextPhaseCaption(180, NextPhaseAfterDay(y, m, d, 180)));
    MenuItem(CalPopupMenu, u"NxtNewMonItem"_s)
        ->setText(NextPhaseCaption(0, NextPhaseAfterDay(y, m, d, 0)));

    // Fetched once, so both count items are worked out from the same day.
    const TDateTime reference = CountReference();
    const std::array<QAction *, 2> countItems { MovCntDay1Item, MovCntDay2Item };
    for (int target = 0; target < 2; ++target) {
        const std::optional<TDateTime> value = CountTargetValue(target);
        const QString text = CountDayItemCaption(value, reference);
        if (value)
            countItems[target]->setText(text);
        // An unset target keeps its old text, but visibility follows the new caption, so an empty
        // one hides the item.
        countItems[target]->setVisible(!text.isEmpty());
    }

    QAction *todayItem = MenuItem(CalPopupMenu, u"TodayItem"_s);
    todayItem->setText(TodayItemCaption(CurrentDateTime()));
    // Going to today is offered only while another day is selected.
    todayItem->setVisible(View.Selected().Year != Today.Year || View.Selected().Month != Today.Month
                          || View.Selected().Day != Today.Day);

    // Runs after the captions above are set, so those items get their shortcuts too. The text is
    // cut at its first tab before the shortcut is added; otherwise every opening would append
    // another one. Items without an action id in their data stay as they are.
    for (QAction *item : CalPopupMenu->actions()) {
        if (const QVariant id = item->data(); id.isValid())
            item->setText(
                WithShortcut(item->text().section(u'\t', 0, 0), Action(ActionId(id.toInt()))));
    }
}

void TLorvaneForm::ChgDateExecute(QAction *sender)
{
    // The Tag keeps a cleared target's day; only a set target is a place to go.
    const int target = sender->objectName() == u"CntDay1Action"_s ? 0 : 1;
    // Whether the target is set is passed separately, since the Tag alone cannot tell a set target
    // from a cleared one.
    const std::optional<TDateTime> day
        = CountDayJumpTarget(sender->property("Tag").toInt(), CountTargets[target].Day != 0);
    if (day)
        GoToDate(*day);
}

void TLorvaneForm::RzStatusPane3DblClick(QPoint position)
{
    // Uses the pane's own font, so the measured widths can be compared with the position clicked
    // in the caption.
    const QFontMetrics metrics(RzStatusPane3->font());
    const std::optional<TDateTime> hit = CountPaneHitTarget(
        RzStatusPane3->Caption(), position.x(), CountTargetValue(0), CountTargetValue(1),
        [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
    // A double click that hits neither count leaves the date unchanged.
    if (hit)
        GoToDate(*hit);
}
