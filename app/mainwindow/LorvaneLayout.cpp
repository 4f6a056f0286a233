// The controls of the main window, their names, places and connections.
#include "LorvaneForm.h"

#include "ActionTable.h"
#include "GradientStatusBar.h"
#include "HelpTopics.h"
#include "LazyPage.h"
#include "PageControl.h"
#include "PaintBox.h"
#include "Panel.h"
#include "ResourcePixmap.h"
#include "StatusPane.h"
#include "TabControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The topic is kept as a plain int in a dynamic property, so one helper serves widgets, menus and
// actions alike; any reader has to ask for exactly this property name and cast the value back to
// HelpTopic.
void SetHelpContext(QObject *object, HelpTopic topic)
{
    object->setProperty("HelpContext", static_cast<int>(topic));
}

// Hands back the same pointer with its own type, so a control can be created, named and assigned
// in one expression. The names matter beyond debugging: ICalImportBtnClick, for one, finds its
// button again with findChild by the name given here.
template<typename Widget> Widget *Named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// With readOnly set the user can select and copy the text but only code can change it; the path
// fields of the data page are made that way, while titles and numbers stay open to typing.
QLineEdit *NamedEdit(const QString &name, QWidget *parent, bool readOnly = false)
{
    auto *edit = Named(new QLineEdit(parent), name);
    edit->setReadOnly(readOnly);
    return edit;
}

QCheckBox *NamedCheckBox(const QString &name, const QString &caption, QWidget *parent)
{
    return Named(new QCheckBox(caption, parent), name);
}

// Side of each square button in pixels. In the bottom panel, 40 high, it leaves (40 - 28) / 2 = 6
// pixels above and below.
constexpr int kCalBottomButtonSize = 28;

// The author's web page shown on the version page.
constexpr QStringView kAuthorPage = u"https://lorvane.jp/";

// The "..." button beside a path: just wide enough for its caption.
QPushButton *BrowseButton(const QString &name, QWidget *parent)
{
    auto *button = Named(new QPushButton(u"..."_s, parent), name);
    // Measured with the button's own font, so the width follows the font in use; the 20 extra
    // pixels leave room for the frame around the caption.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(u"..."_s) + 20);
    return button;
}

} // namespace

// The enum value is used directly as the index, so the rows of LorvaneActions::kTable must stand
// in the order of ActionId, and CreateActions must have run. A row added in one place only would
// shift every later action to a wrong id.
QAction *TLorvaneForm::Action(ActionId id) const
{
    return ActionList1[static_cast<qsizetype>(id)];
}

// Turns each table row into a QAction owned by the window. It has to run before CreateMenus and
// the sheet builders, which fetch their actions through Action() while they are being built.
void TLorvaneForm::CreateActions()
{
    for (const ActionRow &row : LorvaneActions::kTable) {
        auto *action = new QAction(QString::fromUtf16(row.Caption), this);
        action->setObjectName(QString::fromLatin1(row.Name));
        action->setProperty("Category", QString::fromUtf16(row.Category));
        action->setProperty("Tag", row.Tag);
        // A row may have no hint. The status tip then stays empty, while QAction::toolTip() falls
        // back to the caption, so a button that copies the tooltip still gets a text.
        if (row.Hint) {
            action->setToolTip(QString::fromUtf16(row.Hint));
            action->setStatusTip(QString::fromUtf16(row.Hint));
        }
        // Shortcuts work while the main window is active, whichever control has focus.
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only while its action belongs to a widget. Adding the action to the
        // window itself keeps the keys alive even for actions that sit in no menu or button.
        addAction(action);
        // Appended in table order, which is what lets Action() index the list by ActionId.
        ActionList1.append(action);
        // A row names one of two kinds of handler. Execute is connected as it is; ExecuteFor also
        // receives the action, so one method can serve several rows and tell them apart, for
        // instance by Tag. A row without Execute must have ExecuteFor, since the lambda calls it
        // unchecked.
        if (row.Execute)
            connect(action, &QAction::triggered, this, row.Execute);
        else
            connect(action, &QAction::triggered, this,
                    [this, action, run = row.ExecuteFor] { (this->*run)(action); });
    }
    SetHelpContext(Action(ActionId::NxtYearAction), kCalendarHelp);
    SetHelpContext(Action(ActionId::BefYearAction), kCalendarHelp);
}

// Builds the three context menus after the actions exist. The jump menu gets bare numbered items,
// the calendar menu gets items that stand in for actions, and the find menu holds the actions
// themselves.
void TLorvaneForm::CreateMenus()
{
    JumpPopupMenu = Named(new QMenu(this), u"JumpPopupMenu"_s);
    SetHelpContext(JumpPopupMenu, kCalendarHelp);
    // The upper bound is included, so there are 21 items, tagged 0 to 20 and named JumpPopupItem0
    // to JumpPopupItem20. They start without captions, and the tag is what identifies an item.
    for (int tag = 0; tag <= 20; ++tag) {
        QAction *item = JumpPopupMenu->addAction(QString());
        item->setObjectName(u"JumpPopupItem%1"_s.arg(tag));
        item->setProperty("Tag", tag);
    }

    CalPopupMenu = Named(new QMenu(this), u"CalPopupMenu"_s);
    SetHelpContext(CalPopupMenu, kCalendarHelp);
    // Menu items carry their own captions (set when the menu opens) and run their action.
    const auto addItem = [this](const QString &itemName, ActionId id) {
        // The item is a separate QAction, so giving it another caption leaves the text of the real
        // action, and of the buttons that show it, untouched.
        QAction *action = Action(id);
        QAction *item = CalPopupMenu->addAction(action->text());
        item->setObjectName(itemName);
        item->setData(int(id)); // the caption shows this action's shortcut
        // Going through trigger() runs the same handler as the button or shortcut, and does
        // nothing while the action has been disabled with setEnabled(false). The item itself does
        // not turn grey with it.
        connect(item, &QAction::triggered, action, &QAction::trigger);
        return item;
    };
    addItem(u"NxtFulMonItem"_s, ActionId::NxtFulAction);
    addItem(u"NxtNewMonItem"_s, ActionId::NxtNewAction);
    CalPopupMenu->addSeparator()->setObjectName(u"CalPop_s1"_s);
    // The two day-count items are kept in members, so they can still be reached after the menu is
    // built; the other items are reachable through the menu or by object name.
    MovCntDay1Item = addItem(u"MovCntDay1Item"_s, ActionId::CntDay1Action);
    MovCntDay2Item = addItem(u"MovCntDay2Item"_s, ActionId::CntDay2Action);
    addItem(u"TodayItem"_s, ActionId::TodayAction);
    CalPopupMenu->addSeparator()->setObjectName(u"CalPop_s2"_s);
    addItem(u"MovInpDayItem"_s, ActionId::InpDateAction);

    FindPopupMenu = Named(new QMenu(this), u"FindPopupMenu"_s);
    SetHelpContext(FindPopupMenu, kFindHelp);
    // Here the real actions are inserted, so caption, shortcut and enabled state in the menu
    // follow them without further work.
    FindPopupMenu->addAction(Action(ActionId::FindCopySelAction));
    FindPopupMenu->addAction(Action(ActionId::FindCopyAllAction));
}

// Icon, tooltip and enabled state come from the default action and keep following it. The button
// is not placed here: the caller puts it into a layout or sets its geometry.
QToolButton *TLorvaneForm::CreateActionButton(const QString &name, QAction *action, QWidget *parent)
{
    auto *button = Named(new QToolButton(parent), name);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // Without this a click could take the keyboard focus away from the memo or list the user is
    // working in.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Stacks a header of fixed height, the day grid and a button row of fixed height, so that only the
// grid grows with the window. The painting and mouse work is passed to form methods through
// callbacks. The panel has no parent yet; the caller must place it.
QWidget *TLorvaneForm::CreateCalendarPanel()
{
    CalPanel = new Panel(u"CalPanel"_s);
    SetHelpContext(CalPanel, kCalendarHelp);
    CalPanel->setMinimumWidth(160);
    // CalPanelResize is hooked to the panel, the paint box and the bottom row, so one change of
    // window size can call it several times. It must stay cheap to repeat and must not depend on
    // which of them called.
    CalPanel->OnResize = [this] { CalPanelResize(); };
    auto *layout = new QVBoxLayout(CalPanel);
    layout->setContentsMargins(8, 6, 6, 6);
    layout->setSpacing(0);

    HeaderPaintBox = new PaintBox(u"HeaderPaintBox"_s, CalPanel);
    HeaderPaintBox->setFixedHeight(85);
    HeaderPaintBox->OnPaint = [this](QPainter &painter) { HeaderPaintBoxPaint(painter); };
    HeaderPaintBox->OnMouseDown = [this](QMouseEvent *event) {
        // Only a plain right press opens the menu. The type check shuts out a double click, which
        // Qt delivers as a mouse event of a different type.
        if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::RightButton)
            JumpPopupMenu->popup(event->globalPosition().toPoint());
    };
    layout->addWidget(HeaderPaintBox);

    CalBtnPanel = Named(new QWidget(CalPanel), u"CalBtnPanel"_s);
    auto *cellLayout = new QVBoxLayout(CalBtnPanel);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    CalPaintBox = new PaintBox(u"CalPaintBox"_s, CalBtnPanel);
    CalPaintBox->OnPaint = [this](QPainter &painter) { CalPaintBoxPaint(painter); };
    CalPaintBox->OnMouseDown = [this](QMouseEvent *event) { CalPaintBoxMouseDown(event); };
    // The cell size follows the paint box, whose height moves with the header's.
    CalPaintBox->OnResize = [this] { CalPanelResize(); };
    cellLayout->addWidget(CalPaintBox);
    layout->addWidget(CalBtnPanel, 1);

    auto *bottom = new Panel(u"CalBottomPanel"_s, CalPanel);
    CalBottomPanel = bottom;
    bottom->setFixedHeight(40);
    HelpButton = CreateActionButton(u"HelpButton"_s, Action(ActionId::HelpAction), bottom);
    BefYearBtn = CreateActionButton(u"BefYearBtn"_s, Action(ActionId::BefYearAction), bottom);
    BefMonBtn = CreateActionButton(u"BefMonBtn"_s, Action(ActionId::BefMonAction), bottom);
    TodayBtn = CreateActionButton(u"TodayBtn"_s, Action(ActionId::TodayAction), bottom);
    NxtMonBtn = CreateActionButton(u"NxtMonBtn"_s, Action(ActionId::NxtMonAction), bottom);
    NxtYearBtn = CreateActionButton(u"NxtYearBtn"_s, Action(ActionId::NxtYearAction), bottom);
    // The five move buttons stay centred under the grid, the help button at the left.
    bottom->OnResize = [this, bottom] {
        // The members are read when the resize happens, and the array order is the order on screen
        // from left to right. All five buttons have to exist before the first resize, which is why
        // they are created above.
        const std::array<QToolButton *, 5> buttons { BefYearBtn, BefMonBtn, TodayBtn, NxtMonBtn,
                                                     NxtYearBtn };
        const int size = kCalBottomButtonSize;
        // With a panel 300 wide the five buttons take 140, so x starts at (300 - 140) / 2 = 80 and
        // they stand at 80, 108, 136, 164 and 192.
        int x = (bottom->width() - size * int(buttons.size())) / 2;
        const int y = (bottom->height() - size) / 2;
        for (QToolButton *button : buttons) {
            button->setGeometry(x, y, size, size);
            x += size;
        }
        HelpButton->setGeometry(0, y, size, size);
        CalPanelResize();
    };
    layout->addWidget(bottom);
    return CalPanel;
}

// Puts a splitter, with the day column on the left and the memo area on the right, above a row of
// week buttons and tabs. The memo area is left empty: CreateDayMemos fills WekMemPanel and so has
// to run after this.
QWidget *TLorvaneForm::CreateWeekSheet()
{
    WeekSheet = Named(new QWidget, u"WeekSheet"_s);
    SetHelpContext(WeekSheet, kWeekHelp);
    auto *layout = new QVBoxLayout(WeekSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    WekPanel = Named(new QWidget(WeekSheet), u"WekPanel"_s);
    auto *panelLayout = new QHBoxLayout(WekPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    WekSplitter = Named(new QSplitter(Qt::Horizontal, WekPanel), u"WekSplitter"_s);
    // Neither side can be dragged shut; the day column stops at its minimum width of 40.
    WekSplitter->setChildrenCollapsible(false);
    WekSplitter->setHandleWidth(3);
    WekBtnPaintBox = new PaintBox(u"WekBtnPaintBox"_s);
    WekBtnPaintBox->OnPaint = [this](QPainter &painter) { WekBtnPaintBoxPaint(painter); };
    WekBtnPaintBox->OnMouseDown = [this](QMouseEvent *event) { WekBtnPaintBoxMouseDown(event); };
    WekBtnPaintBox->setMinimumWidth(40);
    WekMemPanel = new Panel(u"WekMemPanel"_s);
    WekMemPanel->OnResize = [this] { WekMemPanelResize(); };
    WekSplitter->addWidget(WekBtnPaintBox);
    WekSplitter->addWidget(WekMemPanel);
    // With factors 0 and 1, extra window width goes to the memos and the day column keeps the
    // width the user gave it.
    WekSplitter->setStretchFactor(0, 0);
    WekSplitter->setStretchFactor(1, 1);
    // This reports a dragged handle. A change of the window size reaches the memo area through its
    // own OnResize instead.
    connect(WekSplitter, &QSplitter::splitterMoved, this, [this] { WekSplitterMoved(); });
    panelLayout->addWidget(WekSplitter);
    layout->addWidget(WekPanel, 1);

    WekBottomPanel = Named(new QWidget(WeekSheet), u"WekBottomPanel"_s);
    auto *bottomLayout = new QHBoxLayout(WekBottomPanel);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    WekNavPanel = Named(new QWidget(WekBottomPanel), u"WekNavPanel"_s);
    auto *navLayout = new QHBoxLayout(WekNavPanel);
    navLayout->setContentsMargins(0, 0, 0, 0);
    navLayout->setSpacing(0);
    BefWekBtn = CreateActionButton(u"BefWekBtn"_s, Action(ActionId::BefWekAction), WekNavPanel);
    TodayBtn2 = CreateActionButton(u"TodayBtn2"_s, Action(ActionId::TodayAction), WekNavPanel);
    NxtWekBtn = CreateActionButton(u"NxtWekBtn"_s, Action(ActionId::NxtWekAction), WekNavPanel);
    // This stretch and the one after the buttons share the spare width equally, which keeps the
    // three buttons centred.
    navLayout->addStretch();
    navLayout->addWidget(BefWekBtn);
    navLayout->addWidget(TodayBtn2);
    navLayout->addWidget(NxtWekBtn);
    navLayout->addStretch();
    bottomLayout->addWidget(WekNavPanel);

    MemRzTabControl = Named(new TabControl(WekBottomPanel), u"MemRzTabControl"_s);
    MemRzTabControl->SetTabsAtBottom(true);
    // The tabs start without captions and are added before the signals are connected, so adding
    // them cannot call the change handlers.
    for (int tab = 0; tab < 4; ++tab)
        MemRzTabControl->AddTab(QString());
    connect(MemRzTabControl, &TabControl::Changing, this, &TLorvaneForm::MemRzTabControlChanging);
    connect(MemRzTabControl, &TabControl::Changed, this, [this] { MemRzTabControlChange(); });
    bottomLayout->addWidget(MemRzTabControl, 1);
    layout->addWidget(WekBottomPanel);
    return WeekSheet;
}

// Makes the seven day editors as children of WekMemPanel, which must exist already, as must the
// memo font in Fonts. No layout is given to them here, so their positions have to be set by code
// that knows the panel's size.
void TLorvaneForm::CreateDayMemos()
{
    for (int i = 0; i < 7; ++i) {
        auto *memo = new QPlainTextEdit(WekMemPanel);
        memo->setObjectName(u"DayMemo%1"_s.arg(i));
        // The tag equals the index in DayMemos, 0 to 6, so a handler given only the editor can
        // tell which day slot it belongs to.
        memo->setProperty("Tag", i);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves to the next control instead of entering a tab character into the note.
        memo->setTabChangesFocus(true);
        memo->setFont(Fonts[FontIndex::MemoFont]);
        memo->installEventFilter(this);
        // Connected after the editor is set up, so none of the settings above can be taken for an
        // edit. The signal does not tell typing from text set by code: filling a memo calls
        // WekMemoChange too.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { WekMemoChange(memo); });
        DayMemos[i] = memo;
    }
}

QWidget *TLorvaneForm::CreateMemoSheet(int page)
{
    static constexpr const char *kSheetNames[] = { "Memo1Sheet", "Memo2Sheet", "Memo3Sheet" };
    auto *sheet = Named(new QWidget, QString::fromLatin1(kSheetNames[page]));
    SetHelpContext(sheet, kMemoHelp);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *memo = Named(new QPlainTextEdit(sheet), u"ToDoMemo%1"_s.arg(page + 1));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    memo->installEventFilter(this);
    layout->addWidget(memo);
    ToDoMemos[page] = memo;
    MemoSheets[page] = sheet;
    return sheet;
}

// A result list that takes all spare height, above a row with the search word and its button. The
// list is created empty, and its context menu is the one made by CreateMenus.
QWidget *TLorvaneForm::CreateFindSheet()
{
    FindSheet = Named(new QWidget, u"FindSheet"_s);
    SetHelpContext(FindSheet, kFindHelp);
    auto *layout = new QVBoxLayout(FindSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    FindListBox = Named(new QListWidget(FindSheet), u"FindListBox"_s);
    FindListBox->setContextMenuPolicy(Qt::CustomContextMenu);
    // For an item view the signal gives the position relative to the viewport, not the outer
    // frame; mapping it through the list box itself would shift the menu by the frame width.
    connect(FindListBox, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        FindPopupMenu->popup(FindListBox->viewport()->mapToGlobal(position));
    });
    layout->addWidget(FindListBox, 1);

    auto *bottom = Named(new QWidget(FindSheet), u"FindBottomPanel"_s);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addWidget(Named(new QLabel(u"検索語"_s, bottom), u"FindWdLabel"_s));
    FindStrComboBox = Named(new QComboBox(bottom), u"FindStrComboBox"_s);
    FindStrComboBox->setEditable(true);
    // Pressing Enter in the field does not add the word to the drop-down list, so the list holds
    // only what code puts there.
    FindStrComboBox->setInsertPolicy(QComboBox::NoInsert);
    QFont findFont(u"ＭＳ Ｐゴシック"_s);
    findFont.setPixelSize(15);
    FindStrComboBox->setFont(findFont);
    bottomLayout->addWidget(FindStrComboBox, 1);
    auto *findButton = Named(new QPushButton(bottom), u"FindBtn"_s);
    QAction *startFind = Action(ActionId::StartFindAction);
    // Caption and tooltip are copied once, because a QPushButton takes no default action. If the
    // action's text changes later, this button keeps the old one; only the click stays tied to the
    // action.
    findButton->setText(startFind->text());
    findButton->setToolTip(startFind->toolTip());
    connect(findButton, &QPushButton::clicked, startFind, &QAction::trigger);
    bottomLayout->addWidget(findButton);
    layout->addWidget(bottom);
    return FindSheet;
}

// Lays the groups out under each other, with row as the next free grid row. The push buttons are
// given names but no connections here, so renaming one breaks whatever looks it up by name.
QWidget *TLorvaneForm::CreateDataOptionPage()
{
    auto *page = Named(new QWidget, u"Opt1TabSheet"_s);
    SetHelpContext(page, kDataOptionsHelp);
    auto *layout = new QGridLayout(page);
    int row = 0;
    // The button's parent is taken from the grid, so the grid must already be installed on its
    // group box. The edit covers columns 0 to 2 and the button sits in column 3.
    const auto addPathRow
        = [](QGridLayout *grid, int gridRow, QLineEdit *edit, const QString &buttonName) {
              QWidget *parent = grid->parentWidget();
              grid->addWidget(edit, gridRow, 0, 1, 3);
              grid->addWidget(BrowseButton(buttonName, parent), gridRow, 3);
          };

    auto *dataGroup = Named(new QGroupBox(u"基本データファイル"_s, page), u"DatFilGroupBox"_s);
    auto *dataLayout = new QGridLayout(dataGroup);
    OptDatFileEdit = NamedEdit(u"OptDatFileEdit"_s, dataGroup, true);
    addPathRow(dataLayout, 0, OptDatFileEdit, u"RefDataBtn"_s);
    SaveUtf8CheckBox = NamedCheckBox(u"SaveUtf8CheckBox"_s,
                                     u"データファイルをUnicode(UTF-8)で保存"_s, dataGroup);
    dataLayout->addWidget(SaveUtf8CheckBox, 1, 0, 1, 4);
    dataLayout->addWidget(Named(new QPushButton(u"マージ..."_s, dataGroup), u"MergeBtn"_s), 2, 0);
    SavYearComboBox = Named(new QComboBox(dataGroup), u"SavYearComboBox"_s);
    dataLayout->addWidget(SavYearComboBox, 2, 1);
    auto *archiveButton = Named(new QToolButton(dataGroup), u"DatSavBtn"_s);
    // The default action supplies the caption and the enabled state; the text-only style then
    // keeps any icon of the action from showing.
    archiveButton->setDefaultAction(Action(ActionId::DatSavAction));
    archiveButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    dataLayout->addWidget(archiveButton, 2, 2, 1, 2, Qt::AlignLeft);
    // Column 2 takes the spare width, so the merge button and the year box keep their natural size
    // while the path field above, which spans the column, grows.
    dataLayout->setColumnStretch(2, 1);
    layout->addWidget(dataGroup, row++, 0, 1, 3);

    auto *infoGroup = Named(new QGroupBox(u"暦情報データファイル"_s, page), u"InfFilBox3"_s);
    auto *infoLayout = new QGridLayout(infoGroup);
    OptInfFileEdit = NamedEdit(u"OptInfFileEdit"_s, infoGroup, true);
    addPathRow(infoLayout, 0, OptInfFileEdit, u"RefInfoBtn"_s);
    infoLayout->setColumnStretch(2, 1);
    layout->addWidget(infoGroup, row++, 0, 1, 3);

    layout->addWidget(new QLabel(u"バックアップ先"_s, page), row, 0);
    OptBackupDirEdit = NamedEdit(u"OptBackupDirEdit"_s, page, true);
    layout->addWidget(OptBackupDirEdit, row, 1);
    // The row counter moves on only with the last widget of the line. After two groups row is 2:
    // label, field and button all land in row 2, and the next group gets row 3.
    layout->addWidget(BrowseButton(u"RefBackupBtn"_s, page), row++, 2);

    auto *group = Named(new QGroupBox(u"メモテキストファイル"_s, page), u"MemFilGroupBox"_s);
    auto *groupLayout = new QGridLayout(group);
    // Each line joins a title the user may edit with a path that only code changes. Names count
    // from one and tags from zero, so RefMemo1Btn has tag 0 and belongs to OptMemFileEdits[0].
    for (int i = 0; i < 3; ++i) {
        groupLayout->addWidget(new QLabel(QString::number(i + 1), group), i, 0);
        OptMemTitEdits[i] = NamedEdit(u"OptMemTit%1Edit"_s.arg(i + 1), group);
        OptMemTitEdits[i]->setProperty("Tag", i);
        groupLayout->addWidget(OptMemTitEdits[i], i, 1);
        OptMemFileEdits[i] = NamedEdit(u"OptMemFile%1Edit"_s.arg(i + 1), group, true);
        groupLayout->addWidget(OptMemFileEdits[i], i, 2);
        auto *button = BrowseButton(u"RefMemo%1Btn"_s.arg(i + 1), group);
        button->setProperty("Tag", i);
        groupLayout->addWidget(button, i, 3);
    }
    groupLayout->setColumnStretch(2, 1);
    layout->addWidget(group, row++, 0, 1, 3);

    auto *icalGroup = Named(new QGroupBox(u"他の予定表ソフトとの交換"_s, page), u"ICalGroupBox"_s);
    auto *icalLayout = new QHBoxLayout(icalGroup);
    icalLayout->addWidget(
        Named(new QPushButton(u"iCalendarに書き出し..."_s, icalGroup), u"ICalExportBtn"_s));
    icalLayout->addWidget(
        Named(new QPushButton(u"iCalendarから読み込み..."_s, icalGroup), u"ICalImportBtn"_s));
    icalLayout->addStretch(1);
    layout->addWidget(icalGroup, row++, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    // By now row is 5, the first row without widgets. Giving it all the stretch pushes the groups
    // to the top instead of spreading them over the page.
    layout->setRowStretch(row, 1);
    return page;
}

// Builds the controls only; their states are loaded and read elsewhere through the members. The
// four condition boxes share a row and are kept by index, so the order of the captions must match
// the order of ChkCheckBoxes.
QWidget *TLorvaneForm::CreateNoticeOptionPage()
{
    auto *page = Named(new QWidget, u"Opt4TabSheet"_s);
    SetHelpContext(page, kNoticeOptionsHelp);
    auto *layout = new QGridLayout(page);
    MsgShowCheckBox = NamedCheckBox(u"MsgShowCheckBox"_s, u"表示する"_s, page);
    OnceCheckBox = NamedCheckBox(u"OnceCheckBox"_s, u"1日1回のみ"_s, page);
    layout->addWidget(MsgShowCheckBox, 0, 0);
    layout->addWidget(OnceCheckBox, 0, 1);
    static constexpr const char16_t *kConditionCaptions[]
        = { u"予定1", u"予定2", u"記念日", u"暦情報" };
    for (int i = 0; i < 4; ++i) {
        ChkCheckBoxes[i] = NamedCheckBox(u"Chk%1CheckBox"_s.arg(i + 1),
                                         QString::fromUtf16(kConditionCaptions[i]), page);
        layout->addWidget(ChkCheckBoxes[i], 1, i);
    }
    NoChkCheckBox = NamedCheckBox(u"NoChkCheckBox"_s, u"無条件"_s, page);
    layout->addWidget(NoChkCheckBox, 2, 0);
    layout->addWidget(new QLabel(u"お知らせ音"_s, page), 3, 0);
    MsgSoundEdit = NamedEdit(u"MsgSoundEdit"_s, page);
    layout->addWidget(MsgSoundEdit, 3, 1, 1, 2);
    layout->addWidget(Named(new QPushButton(u"..."_s, page), u"RefSndBtn"_s), 3, 3);
    FitMsgCheckBox = NamedCheckBox(u"FitMsgCheckBox"_s, u"カレンダー部分に重ねて表示"_s, page);
    layout->addWidget(FitMsgCheckBox, 4, 0, 1, 4);
    ModalScrCheckBox
        = NamedCheckBox(u"ModalScrCheckBox"_s, u"半透明スクリーンでメイン画面を覆う"_s, page);
    layout->addWidget(ModalScrCheckBox, 5, 0, 1, 3);
    layout->addWidget(new QLabel(u"透明度"_s, page), 6, 0);
    ModalAlphaEdit = NamedEdit(u"ModalAlphaEdit"_s, page);
    // Lets the user type digits only, but accepts an empty field and any length, and does not
    // check text set by code. Whoever reads the value has to settle the range and the empty case.
    ModalAlphaEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), ModalAlphaEdit));
    layout->addWidget(ModalAlphaEdit, 6, 1);
    layout->addWidget(Named(new QPushButton(u"テスト表示"_s, page), u"TestMsgBtn"_s), 7, 0);
    layout->setRowStretch(8, 1);
    return page;
}

// Stacks the remaining settings, with related fields held in arrays whose index is the number in
// the object name less one. The style boxes stay empty until CreateOptionSheet calls
// SetUpTabStyleComboBoxes.
QWidget *TLorvaneForm::CreateOtherOptionPage()
{
    auto *page = Named(new QWidget, u"Opt5TabSheet"_s);
    SetHelpContext(page, kOtherOptionsHelp);
    auto *layout = new QGridLayout(page);
    int row = 0;

    auto *tabGroup = new QGroupBox(u"タブの表示テキスト"_s, page);
    auto *tabLayout = new QHBoxLayout(tabGroup);
    for (int i = 0; i < 4; ++i) {
        TabStrEdits[i] = NamedEdit(u"TabStr%1Edit"_s.arg(i + 1), tabGroup);
        TabStrEdits[i]->setProperty("Tag", i);
        QLineEdit *edit = TabStrEdits[i];
        // The lambda holds the pointer itself, not the loop index, so each connection keeps its
        // own field. textChanged also fires when code sets the text, so loading the captions runs
        // TabStrEditChange as well.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { TabStrEditChange(edit); });
        tabLayout->addWidget(TabStrEdits[i]);
    }
    layout->addWidget(tabGroup, row++, 0, 1, 4);

    layout->addWidget(new QLabel(u"週の始まり"_s, page), row, 0);
    // The days are added from Sunday to Saturday, so the index is the weekday itself, 0 for Sunday
    // and 1 for Monday; reordering the list would change the meaning of a stored index.
    StrWkComboBox = Named(new QComboBox(page), u"StrWkComboBox"_s);
    for (const char16_t *name : { u"日", u"月", u"火", u"水", u"木", u"金", u"土" })
        StrWkComboBox->addItem(QString::fromUtf16(name));
    layout->addWidget(StrWkComboBox, row, 1);
    layout->addWidget(new QLabel(u"月の形の時刻"_s, page), row, 2);
    MonTimComboBox = Named(new QComboBox(page), u"MonTimComboBox"_s);
    layout->addWidget(MonTimComboBox, row++, 3);

    IMECheckBox = NamedCheckBox(u"IMECheckBox"_s, u"入力欄でIMEオン"_s, page);
    layout->addWidget(IMECheckBox, row++, 0, 1, 4);
    KoyomiCheckBox
        = NamedCheckBox(u"KoyomiCheckBox"_s, u"旧暦、干支、六曜、節気・雑節を表示"_s, page);
    layout->addWidget(KoyomiCheckBox, row++, 0, 1, 4);

    auto *countGroup = new QGroupBox(u"まで(から)何日"_s, page);
    auto *countLayout = new QGridLayout(countGroup);
    for (int i = 0; i < 2; ++i) {
        countLayout->addWidget(new QLabel(u"指定%1"_s.arg(i + 1), countGroup), i, 0);
        CntYearEdits[i] = NamedEdit(u"CntYear%1Edit"_s.arg(i + 1), countGroup);
        CntMonEdits[i] = NamedEdit(u"CntMon%1Edit"_s.arg(i + 1), countGroup);
        CntDayEdits[i] = NamedEdit(u"CntDay%1Edit"_s.arg(i + 1), countGroup);
        countLayout->addWidget(CntYearEdits[i], i, 1);
        countLayout->addWidget(new QLabel(u"年"_s, countGroup), i, 2);
        countLayout->addWidget(CntMonEdits[i], i, 3);
        countLayout->addWidget(new QLabel(u"月"_s, countGroup), i, 4);
        countLayout->addWidget(CntDayEdits[i], i, 5);
        countLayout->addWidget(new QLabel(u"日"_s, countGroup), i, 6);
    }
    CntCurPosCheckBox = NamedCheckBox(u"CntCurPosCheckBox"_s, u"現在位置から "_s, countGroup);
    // The box spans seven columns, 0 to 6, the same as the label, three fields and three unit
    // labels in the rows above.
    countLayout->addWidget(CntCurPosCheckBox, 2, 0, 1, 7);
    layout->addWidget(countGroup, row++, 0, 1, 4);

    auto *markGroup = new QGroupBox(u"マーク"_s, page);
    auto *markLayout = new QHBoxLayout(markGroup);
    static constexpr const char16_t *kMarkLabels[] = { u"予定1", u"予定2", u"記念日" };
    for (int i = 0; i < 3; ++i) {
        markLayout->addWidget(new QLabel(QString::fromUtf16(kMarkLabels[i]), markGroup));
        MarkEdits[i] = NamedEdit(u"Mark%1Edit"_s.arg(i + 1), markGroup);
        // The limit counts UTF-16 units: two ordinary characters fit, but a single character
        // outside the basic plane, such as many emoji, uses up both.
        MarkEdits[i]->setMaxLength(2);
        markLayout->addWidget(MarkEdits[i]);
    }
    layout->addWidget(markGroup, row++, 0, 1, 4);

    auto *styleGroup = new QGroupBox(u"タブの表示スタイル"_s, page);
    auto *styleLayout = new QHBoxLayout(styleGroup);
    styleLayout->addWidget(new QLabel(u"ページタブ"_s, styleGroup));
    TabStyle1ComboBox = Named(new QComboBox(styleGroup), u"TabStyle1ComboBox"_s);
    styleLayout->addWidget(TabStyle1ComboBox);
    styleLayout->addWidget(new QLabel(u"切り替えタブ"_s, styleGroup));
    TabStyle2ComboBox = Named(new QComboBox(styleGroup), u"TabStyle2ComboBox"_s);
    // The first box has no tag, which reads as 0 through toInt(), so the two can be told apart as
    // 0 and 1.
    TabStyle2ComboBox->setProperty("Tag", 1);
    // Both boxes are empty when they are connected. Adding the first item to an empty box moves
    // its index from -1 to 0 and emits this signal, so the handler can run while the window is
    // still being built unless signals are blocked.
    connect(TabStyle1ComboBox, &QComboBox::currentIndexChanged, this,
            &TLorvaneForm::TabStyle1ComboBoxChange);
    connect(TabStyle2ComboBox, &QComboBox::currentIndexChanged, this,
            &TLorvaneForm::TabStyle2ComboBoxChange);
    styleLayout->addWidget(TabStyle2ComboBox);
    layout->addWidget(styleGroup, row++, 0, 1, 4);
    layout->setRowStretch(row, 1);
    return page;
}

// Built when first shown: its picture is the largest image the window reads.
QWidget *TLorvaneForm::CreateVersionPage()
{
    // VersionLabel and UrlLabel get their values in BuildVersionPage, so code that uses them must
    // allow for a page that has not been shown yet. The help topic, by contrast, is set on the
    // outer page at once.
    auto *page = new LazyPage(u"VersionTabSheet"_s,
                              [this](QWidget *contents) { BuildVersionPage(contents); });
    SetHelpContext(page, kVersionHelp);
    return page;
}

// Draws the sign as a panel of fixed size whose labels stand at fixed coordinates; the layout does
// no more than centre the panel. Changing the size 280 by 180 therefore means changing each
// setGeometry below.
void TLorvaneForm::BuildVersionPage(QWidget *page)
{
    auto *pageLayout = new QVBoxLayout(page);
    auto *panel = Named(new QFrame(page), u"VersionPanel"_s);
    panel->setFixedSize(280, 180);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the frame would not paint its Window colour and the page background would show
    // through behind the white text.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(palette);

    auto *title = Named(new QLabel(u"ロルヴァン"_s, panel), u"TitleLabel"_s);
    QFont titleFont(u"ＭＳ Ｐゴシック"_s);
    titleFont.setPixelSize(27);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setGeometry(0, 16, 280, 34);

    auto *icon = Named(new QLabel(panel), u"IconImage"_s);
    icon->setPixmap(ResourcePixmap(u":/icons/lorvane.png"_s)
                        .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setGeometry(128, 56, 32, 32);

    QFont smallFont(u"Tahoma"_s);
    smallFont.setPixelSize(13);
    VersionLabel = Named(new QLabel(panel), u"VersionLabel"_s);
    VersionLabel->setFont(smallFont);
    VersionLabel->setAlignment(Qt::AlignCenter);
    VersionLabel->setGeometry(0, 100, 280, 20);
    // Version holds hundredths: 412 gives "Version 4.12" and 400 gives "Version 4.00". Dividing by
    // 100.0 keeps the fraction, and the fixed two decimals keep the trailing zeros.
    VersionLabel->setText(u"Version "_s + QString::number(Version / 100.0, 'f', 2));
    UrlLabel = Named(new QLabel(panel), u"UrlLabel"_s);
    UrlLabel->setFont(smallFont);
    UrlLabel->setAlignment(Qt::AlignCenter);
    UrlLabel->setGeometry(0, 130, 280, 20);
    UrlLabel->setStyleSheet(u"color: aqua"_s);
    UrlLabel->setCursor(Qt::PointingHandCursor);
    UrlLabel->setText(kAuthorPage.toString());
    // A QLabel has no clicked signal, so its mouse events are routed to the window's eventFilter.
    UrlLabel->installEventFilter(this);

    pageLayout->addWidget(panel, 0, Qt::AlignCenter);
}

// Collects the option pages in tab order. Some page builders set their own help topic; the colour,
// font and shortcut pages get theirs here, after they are returned.
QWidget *TLorvaneForm::CreateOptionSheet()
{
    OptSheet = Named(new QWidget, u"OptSheet"_s);
    SetHelpContext(OptSheet, kOptionsHelp);
    auto *layout = new QVBoxLayout(OptSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    RzPageControl2 = Named(new PageControl(OptSheet), u"RzPageControl2"_s);
    RzPageControl2->AddPage(CreateDataOptionPage(), u"データ"_s);
    QWidget *colourPage = CreateColorOptionPage();
    SetHelpContext(colourPage, kColorOptionsHelp);
    RzPageControl2->AddPage(colourPage, u"配色"_s);
    QWidget *fontPage = CreateFontOptionPage();
    SetHelpContext(fontPage, kFontOptionsHelp);
    RzPageControl2->AddPage(fontPage, u"フォント"_s);
    RzPageControl2->AddPage(CreateNoticeOptionPage(), u"お知らせ"_s);
    RzPageControl2->AddPage(CreateOtherOptionPage(), u"その他"_s);
    QWidget *shortcutPage = CreateShortCutPage();
    SetHelpContext(shortcutPage, kShortCutOptionsHelp);
    RzPageControl2->AddPage(shortcutPage, u"ショートカット"_s);
    RzPageControl2->AddPage(CreateVersionPage(), u"バージョン情報"_s);
    // Works on the boxes made by CreateOtherOptionPage, so it must stay below the line that adds
    // that page.
    SetUpTabStyleComboBoxes();
    layout->addWidget(RzPageControl2);
    return OptSheet;
}

// Building this panel builds the whole right side, sheet by sheet, so the actions must exist
// first. The pages get the indexes 0 for the week, 1 to 3 for the memos, 4 for the search and 5
// for the options; inserting one shifts all those after it.
QWidget *TLorvaneForm::CreateRightPanel()
{
    auto *panel = new QFrame;
    RightBackPanel = Named(panel, u"RightBackPanel"_s);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    panel->setMinimumWidth(160);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(1, 4, 1, 1);
    RzPageControl1 = Named(new PageControl(panel), u"RzPageControl1"_s);
    RzPageControl1->SetBoldCurrentTab(true);
    RzPageControl1->AddPage(CreateWeekSheet(), u"週間予定"_s);
    RzPageControl1->AddPage(CreateMemoSheet(0), u"メモ"_s);
    // The second and third memo pages go in without a caption, which has to be supplied later.
    RzPageControl1->AddPage(CreateMemoSheet(1), QString());
    RzPageControl1->AddPage(CreateMemoSheet(2), QString());
    RzPageControl1->AddPage(CreateFindSheet(), u"検索"_s);
    RzPageControl1->AddPage(CreateOptionSheet(), u"設定"_s);
    // Connected once all pages are in, so adding them cannot call the page handlers while members
    // of later sheets are still unset.
    connect(RzPageControl1, &PageControl::Changing, this, &TLorvaneForm::RzPageControl1Changing);
    connect(RzPageControl1, &PageControl::Changed, this, [this] { RzPageControl1Change(); });
    layout->addWidget(RzPageControl1);
    return panel;
}

// The panes run in the order they are added, and the last one takes the width left over. The bar
// has no parent yet and is for the caller to place.
void TLorvaneForm::CreateStatusBar()
{
    RzStatusBar1 = Named(new GradientStatusBar, u"RzStatusBar1"_s);
    RzStatusBar1->setFixedHeight(19);
    RzStatusPane1 = RzStatusBar1->AddPane(u"RzStatusPane1"_s);
    RzStatusPane2 = RzStatusBar1->AddPane(u"RzStatusPane2"_s);
    RzStatusPane2->SetTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RzStatusPane3 = RzStatusBar1->AddPane(u"RzStatusPane3"_s);
    RzStatusPane3->SetFillRest(true);

    Timer1 = Named(new QTimer(this), u"Timer1"_s);
    // One tick a second, but the timer is neither started nor connected at this point, so no tick
    // can arrive while the window is still being put together.
    Timer1->setInterval(1000);
}
