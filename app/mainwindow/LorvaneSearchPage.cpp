// The search page: the word box with its history, the result list, the jump to a result's
// date and category, and copying results to the clipboard.
#include "LorvaneForm.h"

#include "ActionTable.h"
#include "ComboBoxHistory.h"
#include "KeyDownFilter.h"
#include "Search.h"
#include "TabControl.h"
#include "Userfunc.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

bool IsEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

void TLorvaneForm::ConnectSearchPage()
{
    // The button follows the action by signal alone, so this connection has to exist before
    // StartFindActionUpdate sets the first state below.
    QAction *startFind = Action(ActionId::StartFindAction);
    auto *findButton = findChild<QPushButton *>(u"FindBtn"_s);
    connect(startFind, &QAction::enabledChanged, findButton, &QWidget::setEnabled);
    connect(FindStrComboBox, &QComboBox::editTextChanged, this,
            &TLorvaneForm::StartFindActionUpdate);
    // The line edit inside the combo box is an object with its own events; one handler on both
    // catches Enter whichever of them receives it.
    const auto wordKeyDown = [this](QKeyEvent *event) { return FindStrComboBoxKeyDown(event); };
    KeyDownFilter::Install(FindStrComboBox, wordKeyDown);
    KeyDownFilter::Install(FindStrComboBox->lineEdit(), wordKeyDown);

    connect(FindListBox, &QListWidget::itemDoubleClicked, this, &TLorvaneForm::FindListBoxDblClick);
    KeyDownFilter::Install(FindListBox,
                           [this](QKeyEvent *event) { return FindListBoxKeyDown(event); });
    connect(FindListBox, &QListWidget::itemSelectionChanged, this,
            &TLorvaneForm::FindCopySelActionUpdate);
    // Copying everything depends on the number of rows, which no list signal connected here
    // reports, so both copy actions are brought up to date before the menu shows.
    connect(FindPopupMenu, &QMenu::aboutToShow, this, [this] {
        FindCopySelActionUpdate();
        FindCopyAllActionUpdate();
    });
    StartFindActionUpdate();
    FindCopySelActionUpdate();
    FindCopyAllActionUpdate();
}

// The list is emptied first, so that the message of a fruitless search shows over an
// empty list.
void TLorvaneForm::StartFindActionExecute()
{
    FindListBox->clear();
    const SearchOutcome outcome = SearchEntries(Store.Entries(), FindStrComboBox->currentText());
    FindListBox->addItems(outcome.Found);
    // A word enters the history only when it found something.
    if (!outcome.Found.isEmpty())
        AddToHistory(FindStrComboBox, outcome.Word);
    FindCopySelActionUpdate();
    FindCopyAllActionUpdate();
}

// Any text enables the search, even a single blank, since only emptiness is tested.
void TLorvaneForm::StartFindActionUpdate()
{
    Action(ActionId::StartFindAction)->setEnabled(!FindStrComboBox->currentText().isEmpty());
}

// Enter searches even while the button is disabled: an empty word then finds nothing.
bool TLorvaneForm::FindStrComboBoxKeyDown(QKeyEvent *event)
{
    if (!IsEnter(event))
        return false;
    StartFindActionExecute();
    return true;
}

// Selects the result's category and date. An anniversary keeps the selected year.
void TLorvaneForm::FindListBoxDblClick()
{
    // In Qt the current item can be unselected, for instance after its selection was taken away
    // with Ctrl and a click; such an item is no target.
    const QListWidgetItem *item = FindListBox->currentItem();
    if (!item || !item->isSelected())
        return;
    // The target is worked out from the text of the line itself, so the lines SearchEntries
    // produces must stay readable for FoundLineTarget.
    const std::optional<FoundTarget> target = FoundLineTarget(item->text());
    if (!target)
        return;
    // Checked before the tab is switched, so that an invalid date leaves both the category and the
    // selected day unchanged.
    const QDate date = FoundTargetDate(*target, View.Selected().Year);
    if (!date.isValid())
        return;
    MemRzTabControl->SetTabIndex(target->Category);
    GoToDate(DateToDateTime(date));
}

bool TLorvaneForm::FindListBoxKeyDown(QKeyEvent *event)
{
    if (!IsEnter(event))
        return false;
    FindListBoxDblClick();
    return true;
}

void TLorvaneForm::FindCopySelActionExecute()
{
    if (const QListWidgetItem *item = FindListBox->currentItem(); item && item->isSelected())
        QGuiApplication::clipboard()->setText(item->text());
}

// Uses the same test as FindCopySelActionExecute, so the action is enabled just when there is a
// line to copy.
void TLorvaneForm::FindCopySelActionUpdate()
{
    const QListWidgetItem *item = FindListBox->currentItem();
    Action(ActionId::FindCopySelAction)->setEnabled(item && item->isSelected());
}

// Every line gets a line break, the last one too: results A and B give "A\r\nB\r\n". An empty list
// would replace the clipboard's content with an empty text, which is why FindCopyAllActionUpdate
// disables the action then.
void TLorvaneForm::FindCopyAllActionExecute()
{
    QString text;
    for (int row = 0; row < FindListBox->count(); ++row)
        text += FindListBox->item(row)->text() + u"\r\n"_s;
    QGuiApplication::clipboard()->setText(text);
}

void TLorvaneForm::FindCopyAllActionUpdate()
{
    Action(ActionId::FindCopyAllAction)->setEnabled(FindListBox->count() > 0);
}
