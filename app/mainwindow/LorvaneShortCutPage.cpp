// The shortcut page: one line per command with its shortcut, the key and modifier boxes
// that compose a new one, "変更" with the check against the other commands, and "解除".
#include "LorvaneForm.h"

#include "LazyPage.h"
#include "OwnerDrawItems.h"
#include "ShortCutText.h"
#include "TColor.h"
#include "Userfunc.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kShortCutItemHeight = 13;
// The unit is a quarter of the average character width, so 120 units put the stop 30 average
// characters in: at 6 pixels a character, 6 * 120 / 4 = 180 pixels.
constexpr int kShortCutTabStopDialogUnits = 120;

// Keeps the order of the actions and adds an empty sequence for an action without a shortcut, so
// an index into the result is also an index into the action list. SKChgBtnClick depends on that
// when it passes its row number along.
QList<QKeySequence> ShortCutsOf(const QList<QAction *> &actions)
{
    QList<QKeySequence> shortCuts;
    shortCuts.reserve(actions.size());
    for (const QAction *action : actions)
        shortCuts.append(action->shortcut());
    return shortCuts;
}

// A list line with its tab expanded to the next tab stop, as the list box showed it.
void DrawShortCutLine(QPainter &painter, const QString &line, bool selected, const QRect &rect)
{
    painter.fillRect(rect, ToQColor(selected ? kClHighlight : kClWindow));
    painter.setPen(ToQColor(selected ? kClHighlightText : kClWindowText));
    const QFontMetrics metrics(painter.font());
    // Dialog units: a quarter of the font's average character width.
    const int stop = qMax(1, metrics.averageCharWidth() * kShortCutTabStopDialogUnits / 4);
    const qsizetype tab = line.indexOf(u'\t');
    // A line without a tab is drawn whole as the hint, and the second column is skipped.
    const QString hint = tab < 0 ? line : line.left(tab);
    const int left = rect.left() + 2;
    const auto drawAt = [&](int x, const QString &text) {
        // When the tab stop lies beyond the right edge the width would turn negative; qMax makes
        // it 0 instead.
        painter.drawText(QRect(x, rect.top(), qMax(0, rect.right() - x), rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    };
    drawAt(left, hint);
    if (tab >= 0) {
        const int width = metrics.horizontalAdvance(hint);
        // The stop is strictly beyond the hint. With stops every 180 pixels a hint 100 wide gives
        // (0 + 1) * 180 = 180, and one exactly 180 wide gives 360, so the shortcut text does not
        // touch the hint.
        drawAt(left + (width / stop + 1) * stop, line.mid(tab + 1));
    }
}

} // namespace

// Built when first shown; the list then shows the commands' shortcuts of that moment, which
// only this page changes.
QWidget *TLorvaneForm::CreateShortCutPage()
{
    return new LazyPage(u"Opt6TabSheet"_s, [this](QWidget *page) {
        // The controls must exist before FillShortCutPage writes to them.
        CreateShortCutControls(page);
        FillShortCutPage();
    });
}

void TLorvaneForm::CreateShortCutControls(QWidget *page)
{
    auto *layout = new QGridLayout(page);

    CategoryComboBox = new QComboBox(page);
    CategoryComboBox->setObjectName(u"CategoryComboBox"_s);
    // activated reports choices by the user, not setCurrentIndex. ShortCutListClick can therefore
    // set this box without the list jumping back to the first command of the category.
    connect(CategoryComboBox, &QComboBox::activated, this, [this] { CategoryComboBoxChange(); });
    layout->addWidget(CategoryComboBox, 0, 0);

    ShortCutList = new QListWidget(page);
    ShortCutList->setObjectName(u"ShortCutList"_s);
    MakeOwnerDrawList(ShortCutList, kShortCutItemHeight,
                      [this](QPainter &painter, int index, bool selected, const QRect &rect) {
                          // The text is read from the item at each paint, so a setText by the two
                          // buttons shows without further work.
                          DrawShortCutLine(painter, ShortCutList->item(index)->text(), selected,
                                           rect);
                      });
    connect(ShortCutList, &QListWidget::itemClicked, this, [this] { ShortCutListClick(); });
    // Moves by keyboard arrive here. The itemClicked connection adds the click on the row that is
    // already current, which puts the boxes back to the command's real shortcut after the user has
    // altered them.
    connect(ShortCutList, &QListWidget::currentRowChanged, this, [this] { ShortCutListClick(); });
    layout->addWidget(ShortCutList, 1, 0);

    auto *right = new QWidget(page);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    KeyComboBox = new QComboBox(right);
    KeyComboBox->setObjectName(u"KeyComboBox"_s);
    KeyComboBox->setMaxVisibleItems(20);
    // Key names are typed in Latin letters; the input method stays closed here.
    KeyComboBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    rightLayout->addWidget(KeyComboBox);
    CtrlCheckBox = new QCheckBox(u"Ctrl"_s, right);
    CtrlCheckBox->setObjectName(u"CtrlCheckBox"_s);
    ShiftCheckBox = new QCheckBox(u"Shift"_s, right);
    ShiftCheckBox->setObjectName(u"ShiftCheckBox"_s);
    AltCheckBox = new QCheckBox(u"Alt"_s, right);
    AltCheckBox->setObjectName(u"AltCheckBox"_s);
    for (QCheckBox *box : { CtrlCheckBox, ShiftCheckBox, AltCheckBox })
        rightLayout->addWidget(box);
    SKChgBtn = new QPushButton(u"変更"_s, right);
    SKChgBtn->setObjectName(u"SKChgBtn"_s);
    connect(SKChgBtn, &QPushButton::clicked, this, [this] { SKChgBtnClick(); });
    ClrBtn = new QPushButton(u"解除"_s, right);
    ClrBtn->setObjectName(u"ClrBtn"_s);
    connect(ClrBtn, &QPushButton::clicked, this, [this] { ClrBtnClick(); });
    rightLayout->addWidget(SKChgBtn);
    rightLayout->addWidget(ClrBtn);
    rightLayout->addStretch();
    layout->addWidget(right, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
}

void TLorvaneForm::FillKeyNames(QComboBox *comboBox)
{
    comboBox->clear();
    comboBox->addItems(ShortCutKeyNames());
}

// The listed commands and their categories; line 0 selected with the key and modifier boxes
// still empty.
void TLorvaneForm::FillShortCutPage()
{
    QStringList hints;
    QStringList categories;
    // Hints, categories and shortcuts are gathered in ActionList1 order, because the handlers of
    // this page take list row i for ActionList1[i].
    for (const QAction *action : std::as_const(ActionList1)) {
        hints.append(action->toolTip());
        categories.append(action->property("Category").toString());
    }
    const ShortCutPage content = BuildShortCutPage(hints, categories, ShortCutsOf(ActionList1));

    // Without the blocker, setCurrentRow(0) would run ShortCutListClick and fill the boxes from
    // the first command.
    const QSignalBlocker blockList(ShortCutList);
    CategoryComboBox->clear();
    CategoryComboBox->addItems(content.Categories);
    ShortCutList->clear();
    ShortCutList->addItems(content.Lines);
    CategoryComboBox->setCurrentIndex(0);
    ShortCutList->setCurrentRow(0);
    FillKeyNames(KeyComboBox);
    // Adding items to an empty combo box selects the first one, so the selection has to be removed
    // afterwards.
    KeyComboBox->setCurrentIndex(-1);
}

// Jumps to the first command of the chosen category. The list's signals are blocked meanwhile, so
// ShortCutListClick does not run and the key and modifier boxes keep what they show.
void TLorvaneForm::CategoryComboBoxChange()
{
    const QString category = CategoryComboBox->currentText();
    for (int i = 0; i < ActionList1.size() && i < ShortCutList->count(); ++i) {
        if (ActionList1[i]->property("Category").toString() != category)
            continue;
        const QSignalBlocker blockList(ShortCutList);
        ShortCutList->setCurrentRow(i);
        ShortCutList->scrollToItem(ShortCutList->item(i), QAbstractItemView::PositionAtTop);
        return;
    }
}

// Loads the boxes from the action's own shortcut, not from the text of the line. A category or key
// name that its box does not list gives -1, which leaves that box without a selection.
void TLorvaneForm::ShortCutListClick()
{
    const int i = ShortCutList->currentRow();
    if (i < 0)
        return;
    CategoryComboBox->setCurrentIndex(
        CategoryComboBox->findText(ActionList1[i]->property("Category").toString()));
    const ShortCutTextParts parts = SplitShortCutText(ShortCutToText(ActionList1[i]->shortcut()));
    ShiftCheckBox->setChecked(parts.Shift);
    CtrlCheckBox->setChecked(parts.Ctrl);
    AltCheckBox->setChecked(parts.Alt);
    KeyComboBox->setCurrentIndex(KeyComboBox->findText(parts.KeyName));
}

void TLorvaneForm::SKChgBtnClick()
{
    const int i = ShortCutList->currentRow();
    if (i < 0)
        return;
    QListWidgetItem *line = ShortCutList->item(i);
    // With no key selected an empty name goes into the composed text.
    const QString keyName
        = KeyComboBox->currentIndex() >= 0 ? KeyComboBox->currentText() : QString();
    const QString text = ComposeShortCutText(ShiftCheckBox->isChecked(), CtrlCheckBox->isChecked(),
                                             AltCheckBox->isChecked(), keyName);
    const QKeySequence shortCut = TextToShortCut(text);
    // The check comes before both writes, so a refused shortcut leaves the line and the action as
    // they were.
    if (FindShortCutOwner(ShortCutsOf(ActionList1), i, shortCut) >= 0) {
        ShowErrorMessage(kDuplicateShortCutMessage.toString());
        return;
    }
    // The line and the action are changed together; the list is not rebuilt from the actions
    // afterwards.
    line->setText(ShortCutLinePrefix(line->text()) + text);
    ActionList1[i]->setShortcut(shortCut);
}

void TLorvaneForm::ClrBtnClick()
{
    const int i = ShortCutList->currentRow();
    if (i < 0)
        return;
    QListWidgetItem *line = ShortCutList->item(i);
    line->setText(ShortCutLinePrefix(line->text()));
    ActionList1[i]->setShortcut(QKeySequence());
    // Changing the line's text does not run ShortCutListClick, so the boxes are emptied by hand.
    ShiftCheckBox->setChecked(false);
    CtrlCheckBox->setChecked(false);
    AltCheckBox->setChecked(false);
    KeyComboBox->setCurrentIndex(-1);
}
