// Creating, showing and closing the main window.
#include "LorvaneForm.h"

#include "DataFilePrefetch.h"
#include "FileDialogs.h"
#include "FramePlacement.h"
#include "GradientStatusBar.h"
#include "HelpTopics.h"
#include "HelpViewer.h"
#include "Koyomi.h"
#include "MergeArchive.h"
#include "ModalScrForm.h"
#include "PageControl.h"
#include "PaintBox.h"
#include "Panel.h"
#include "ScreenFit.h"
#include "SettingsKeys.h"
#include "ShortCutText.h"
#include "TabControl.h"
#include "TodayMsgForm.h"
#include "Userfunc.h"
#include "WindowCalendarText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE names a function in the global namespace, so it cannot sit inside one.
static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(lorvane);
    Q_INIT_RESOURCE(help);
}

namespace {

// The icon, cursor and help pages compiled into the window library (a static library's
// resources are not registered on their own).
void InitProgramResources()
{
    // A static local is initialised on the first call and skipped afterwards, so however many
    // windows are made, the resources are registered once. The comma expression runs the call and
    // then yields true as the value to store.
    static const bool done = (InitResourcesOnce(), true);
    Q_UNUSED(done);
}

// Posted by FormShow; it arrives after the window has been painted.
constexpr QEvent::Type kAfterShowEvent = QEvent::Type(QEvent::User + 1);

// Room kept on screen for the title bar before the window manager has told its height.
constexpr int kTitleBarAllowance = 32;

} // namespace

// The widgets are built first, then their signals are connected, and FormCreate comes last because
// it puts settings into check boxes, tabs and memos that must already exist. Sizes that depend on
// the final window width are left to FormShow.
TLorvaneForm::TLorvaneForm(const ProgramLocation &location, DataFilePrefetch *prefetch,
                           QWidget *parent)
    : QMainWindow(parent)
    , Location(location)
    , Prefetch(prefetch)
{
    InitProgramResources();
    setObjectName(u"LorvaneForm"_s);
    setWindowTitle(u"ロルヴァン"_s);
    setProperty("HelpContext", static_cast<int>(kMainWindowHelp));
    setMinimumSize(300, 200);
    resize(663, 454);
    Placement = new FramePlacement(this);

    CreateActions();
    CreateMenus();
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Splitter1 = new QSplitter(Qt::Horizontal, central);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setOpaqueResize(true);
    Splitter1->addWidget(CreateCalendarPanel());
    Splitter1->addWidget(CreateRightPanel());
    // The calendar keeps its width when the window is resized.
    Splitter1->setStretchFactor(0, 0);
    // With factors 0 and 1 the right panel takes the whole change in width.
    Splitter1->setStretchFactor(1, 1);
    layout->addWidget(Splitter1, 1);
    CreateStatusBar();
    layout->addWidget(RzStatusBar1);
    setCentralWidget(central);
    ConnectNavigation();
    ConnectStatusBar();
    ConnectOptionWidgets();
    ConnectNotice();
    ConnectMemoPages();
    ConnectSearchPage();
    ConnectDataOptions();
    ConnectPrinting();

    FormCreate();
    // The prefetch is borrowed from the caller for the duration of FormCreate. Clearing the
    // pointer keeps later code from using an object that may be gone by then.
    Prefetch = nullptr;
}

TLorvaneForm::TLorvaneForm(const ProgramLocation &location, QWidget *parent)
    : TLorvaneForm(location, nullptr, parent)
{ }

TLorvaneForm::TLorvaneForm(const ProgramLocation &location, DataFilePrefetch &prefetch)
    : TLorvaneForm(location, &prefetch, nullptr)
{ }

TLorvaneForm::~TLorvaneForm()
{
    // Notice windows made here close while the settings they write at closing are there.
    if (NoticeWindowsOnDemand) {
        delete ModalScrForm;
        delete TodayMsgForm;
    }
    // Comes after the notice windows are deleted, because it releases SettingsStore.
    FormDestroy();
}

// Setting the pointers does not hand over ownership: the destructor deletes the two windows only
// when NoticeWindowsOnDemand is set, and this method leaves that flag alone.
void TLorvaneForm::SetNoticeWindows(TTodayMsgForm *todayMsgForm, TModalScrForm *modalScrForm)
{
    TodayMsgForm = todayMsgForm;
    ModalScrForm = modalScrForm;
}

// Loads everything the window needs before it is shown. The order follows the dependencies:
// settings first, then the data file they name, then the calendar state for today, and finally the
// fonts of the memos.
void TLorvaneForm::FormCreate()
{
    Shown = false;
    Version = VersionNumber();
    // Relative paths resolve against the current directory, so it is set before any file is
    // opened.
    QDir::setCurrent(ProgramDir());

    OfferSettingsLeftover();
    SettingsStore = std::make_unique<UsrIniFile>(Location.SettingsPath());
    UsrIniFile &ini = *SettingsStore;
    ReadFonts(ini, Fonts, font());
    setFont(Fonts[FontIndex::BaseFont]);
    SaveUtf8CheckBox->setChecked(ReadFlag(ini, Setting::SaveUTF8));
    // The DebugTime setting is handed over before the first CurrentDateTime call below, from which
    // Today, the view and the moon are taken.
    InitCurrentDateTime(ReadText(ini, Setting::DebugTime));

    const QString dataFile = ReadText(ini, Setting::DataFile, DefaultDataFile(ProgramDir()));
    // The default folder is derived from the data file's path, so DataFile has to be read first.
    DataDir = ReadText(ini, Setting::DataDir, DefaultDataDir(dataFile));
    BackupDir = ReadText(ini, Setting::BackupDir);
    OfferDataFileLeftover(dataFile);
    Store.SetDataFile(dataFile);
    // Installed before the first load, so the question can already be asked while the file is
    // being read.
    Store.SetDiskChangeQuestion([this](const QString &path) { return AskAboutDataFile(path); });
    const bool loaded = Prefetch != nullptr ? Store.LoadEntryFile(Prefetch->Take(dataFile))
                                            : Store.LoadEntryFile();
    // This warns about a file that was read but cannot be written; a failed load gets no message
    // here.
    if (loaded && !Store.DataFileWritable())
        ShowWarningMessage(
            u"データファイル [%1] に書き込めません。\n"
            u"終了時に保存できないときは、入力した予定を別のファイルに保存するよう確認します。"_s
                .arg(QDir::toNativeSeparators(Store.DataFile())));
    WatchDataFile();
    ExtInfFile = ReadText(ini, Setting::ExtInfFile);
    if (!ExtInfFile.isEmpty())
        LoadInfoFile(Info, ExtInfFile);

    // The arrays count from 0 and the settings keys from 1, so TabStr[0] belongs to TabStrKey(1)
    // and TabStr[3] to TabStrKey(4). TabStr keeps the text without padding, as that is what is
    // written back at closing.
    for (int tab = 0; tab < 4; ++tab) {
        TabStr[tab] = ReadText(ini, TabStrKey(tab + 1));
        MemRzTabControl->SetTabCaption(tab, PadTabCaption(TabStr[tab]));
    }
    SetUpMemoPages();
    RzPageControl1->SetCaption(RzPageControl1->IndexOf(FindSheet), PadTabCaption(u"検索"_s));
    RzPageControl1->SetCaption(RzPageControl1->IndexOf(OptSheet), PadTabCaption(u"設定"_s));

    // The object name is the settings key, and FormCloseQuery writes under the same name. Renaming
    // an action therefore loses the shortcut stored for it.
    for (QAction *action : std::as_const(ActionList1))
        action->setShortcut(ReadShortCut(ini, action->objectName(), action->shortcut()));

    Koyomi = std::make_unique<KoyomiUnit>(Location.LibraryDir());
    // A load error is reported and the start goes on; the Koyomi object stays in place and is
    // still passed to CalendarText.
    if (!Koyomi->LoadError.isEmpty())
        ShowErrorMessage(Koyomi->LoadError, u"エラー"_s);
    Holidays = HolidayTable {};
    CalendarText = std::make_unique<WindowCalendarText>(Holidays, Koyomi.get());

    const TDateTime now = CurrentDateTime();
    const QDate today = DateTimeToDate(now);
    Today = { today.year(), today.month(), today.day(),
              WeekdayOfDate(today.year(), today.month(), today.day()) };
    TimeOfDay = DateTimeToTime(now);
    View.Reset(today, StartWeekIndex());

    FillArchiveYears();
    CalMoonTime = ReadCalMoonTime(ini);
    // Moment is set first because ComputeMoonPhase receives nothing but this struct.
    CurrentMoon.Moment = now;
    ComputeMoonPhase(CurrentMoon);
    BuildHolidayTable(Holidays, Today.Year);

    CreateDayMemos();

    for (QPlainTextEdit *memo : ToDoMemos)
        memo->setFont(Fonts[FontIndex::MemoFont]);
    FindListBox->setFont(Fonts[FontIndex::FindFont]);
    ApplyOptionFont();

    // Cleared at the end, so that nothing done while starting up counts as an edit of the entries.
    Store.SetEntriesModified(false);
    SingleDay = false;
}

// Memo pages: a page with a title shows its tab; every page's text is loaded, hidden or
// not, so that giving a hidden page a title later never saves an empty memo over its file.
void TLorvaneForm::SetUpMemoPages()
{
    for (int page = 0; page < 3; ++page) {
        MemoFile[page] = ReadText(*SettingsStore, MemoFileKey(page + 1),
                                  DefaultMemoFile(ProgramDir(), page + 1));
        MemoTitle[page] = ReadText(*SettingsStore, MemoTitleKey(page + 1));
        const int index = RzPageControl1->IndexOf(MemoSheets[page]);
        if (!MemoTitle[page].isEmpty())
            RzPageControl1->SetCaption(index, PadTabCaption(MemoTitle[page]));
        RzPageControl1->SetTabVisible(index, !MemoTitle[page].isEmpty());
        LoadMemoPage(page);
        // SaveData writes each page whose document is marked modified. Clearing the mark after
        // loading keeps a page nobody typed in from being written back.
        ToDoMemos[page]->document()->setModified(false);
    }
}

// The stored bounds are the frame's. They are applied before the window first exists,
// the only time a window manager takes a position as the frame's; bounds that would leave
// the title bar out of reach are fitted to the screens and written back at once.
void TLorvaneForm::PlaceWindow()
{
    UsrIniFile &ini = *SettingsStore;
    WindowPlacement placement;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen an empty rectangle is passed instead of reading through a null
    // pointer.
    ini.ReadWindowPlacement(placement, 720, 540, screen ? screen->geometry() : QRect(),
                            int(QGuiApplication::screens().size()));
    const WindowPlacement fitted = FitOnScreens(placement, FramePlacement::AvailableAreas(),
                                                minimumSize(), kTitleBarAllowance);
    if (fitted.Left != placement.Left || fitted.Top != placement.Top
        || fitted.Width != placement.Width || fitted.Height != placement.Height) {
        WindowPlacement corrected = fitted;
        ini.WriteWindowPlacement(corrected);
        ini.Save();
    }
    Placement->Place(QRect(fitted.Left, fitted.Top, fitted.Width, fitted.Height));
    // Maximizing is added on top of the bounds just placed, so leaving the maximized state can
    // return to them. The OR keeps the other state bits.
    if (fitted.WindowState == WindowPlacement::Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Runs once, from the first show event, because the splitter sizes are worked out from the
// window's real width. It also fills the options page from the values FormCreate loaded.
void TLorvaneForm::FormShow()
{
    UsrIniFile &ini = *SettingsStore;
    const int calWidth = ReadInt(ini, Setting::CalWidth);
    // The splitter is first set one pixel off, so the second call is a change even when it already
    // stands at the stored width. With a width of 663 and a calWidth of 200 the sizes go from 201
    // and 462 to 200 and 463.
    Splitter1->setSizes({ calWidth + 1, width() - calWidth - 1 });
    Splitter1->setSizes({ calWidth, width() - calWidth });
    RzPageControl1->SetActivePage(WeekSheet);

    const int buttonWidth = ReadInt(ini, Setting::WekBtnWidth);
    // In a narrow window the remainder can drop below zero: 300 - 250 - 80 gives -30, which is
    // raised to 1.
    WekSplitter->setSizes({ buttonWidth, qMax(1, width() - calWidth - buttonWidth) });
    WekSplitterMoved();

    PlaceDayMemos();
    ReadOptionWidgets();
    SetUpInputMethodOption();
    ReadColors(ini, Colors);
    ApplyColor(-1, 0);

    FindStrComboBox->clear();
    FindStrComboBox->addItems(ini.ReadItems(FindStrComboBox->objectName(),
                                            Section::FindHistory.toString(), kFindHistoryCount));
    // Adding items to an empty combo box selects the first one; -1 leaves the search field without
    // an old search text.
    FindStrComboBox->setCurrentIndex(-1);

    OptDatFileEdit->setText(Store.DataFile());
    OptInfFileEdit->setText(ExtInfFile);
    for (int page = 0; page < 3; ++page) {
        OptMemFileEdits[page]->setText(MemoFile[page]);
        OptMemTitEdits[page]->setText(MemoTitle[page]);
    }
    OptBackupDirEdit->setText(BackupDir);

    FillColorAndFontLists();

    MemRzTabControlChange();
    // Called directly because painting depends on the cell sizes it works out.
    CalPanelResize();
    WekMemPanelResize();

    // FormCreate already reset the view to today, so GoToDate could otherwise find the date
    // unchanged and leave the widgets unfilled.
    View.Invalidate(StartWeekIndex());
    GoToDate(CurrentDateTime());
    SizeStatusPanes();
    Timer1->start();

    // With FitMsgToCal the notice lies over the calendar, so it waits for the first paint.
    NoticePending = false;
    if (MsgShowCheckBox->isChecked()) {
        if (FitMsgCheckBox->isChecked())
            NoticePending = true;
        else
            TodayMsgActionExecute(nullptr);
    }
    // The event is queued rather than handled here, and Qt deletes it after delivery, so it has to
    // be allocated with new.
    QCoreApplication::postEvent(this, new QEvent(kAfterShowEvent));
}

void TLorvaneForm::AfterShow()
{
    // repaint() draws immediately instead of scheduling, so the calendar is on screen before a
    // notice is laid over it.
    repaint();
    RzStatusBar1->repaint();
    Shown = true;
    if (NoticePending) {
        // Cleared before the action runs, so a second pass through here cannot start the same
        // notice again.
        NoticePending = false;
        TodayMsgActionExecute(nullptr);
    }
}

// Stores the settings first and the user's data second, so the settings are on disk even if the
// user then decides to stay. canClose keeps the caller's value unless saving fails; then the
// answer to the question replaces it.
void TLorvaneForm::FormCloseQuery(bool &canClose)
{
    UsrIniFile &ini = *SettingsStore;
    WindowPlacement placement;
    // The bounds of a minimized window are not the ones to reopen with, so it is restored before
    // they are read.
    if (isMinimized())
        showNormal();
    const QRect bounds = Placement->Bounds();
    placement.Left = bounds.left();
    placement.Top = bounds.top();
    placement.Width = bounds.width();
    placement.Height = bounds.height();
    placement.WindowState = isMaximized() ? WindowPlacement::Maximized : WindowPlacement::Normal;
    ini.WriteWindowPlacement(placement);
    // Done after the placement is recorded, because showNormal() clears the maximized state that
    // had to be stored.
    if (isMaximized())
        showNormal();

    WriteGeneralSettings();
    WriteColors(ini, Colors);
    WriteFonts(ini, Fonts);
    WriteOptionWidgets();
    for (QAction *action : std::as_const(ActionList1))
        WriteShortCut(ini, action->objectName(), action->shortcut());
    QStringList history;
    for (int i = 0; i < FindStrComboBox->count(); ++i)
        history.append(FindStrComboBox->itemText(i));
    ini.WriteItems(FindStrComboBox->objectName(), Section::FindHistory.toString(), history,
                   kFindHistoryCount);
    SaveSettingsFile();

    // Both paths are copied before SaveData, which can change them; the comparison below needs the
    // old values.
    const QString dataFile = Store.DataFile();
    const std::array<QString, 3> memoFiles = MemoFile;
    if (!SaveData())
        canClose = AskYesNo(u"このまま終了してもよいですか?"_s);
    // Notes may have gone to a file the user chose (a rejected or changed data file, a
    // changed memo file): open that one next time.
    if (Store.DataFile() != dataFile || MemoFile != memoFiles) {
        WriteGeneralSettings();
        SaveSettingsFile();
    }
}

// Pane widths are read from the live widgets and the rest from members, so this needs the widgets
// to exist. FormCloseQuery calls it again after saving when a file path has changed.
void TLorvaneForm::WriteGeneralSettings()
{
    UsrIniFile &ini = *SettingsStore;
    WriteInt(ini, Setting::CalWidth, CalPanel->width());
    WriteInt(ini, Setting::WekBtnWidth, WekBtnPaintBox->width());
    WriteText(ini, Setting::DataFile, Store.DataFile());
    WriteText(ini, Setting::DataDir, DataDir);
    WriteText(ini, Setting::BackupDir, BackupDir);
    WriteText(ini, Setting::ExtInfFile, ExtInfFile);
    for (int tab = 0; tab < 4; ++tab)
        WriteText(ini, TabStrKey(tab + 1), TabStr[tab]);
    for (int page = 0; page < 3; ++page)
        WriteText(ini, MemoFileKey(page + 1), MemoFile[page]);
    for (int page = 0; page < 3; ++page)
        WriteText(ini, MemoTitleKey(page + 1), MemoTitle[page]);
}

// Reads the check box itself rather than the stored setting, so a change on the options page
// applies to the next save.
SaveOptions TLorvaneForm::CurrentSaveOptions() const
{
    return SaveOptions { SaveUtf8CheckBox->isChecked(), BackupDir };
}

// The entries, then the changed memo pages; the first failure skips the saves after it.
bool TLorvaneForm::SaveData()
{
    // Has to come before FlushEntries; anything committed later would miss this save.
    CommitWeek();
    const SaveOptions options = CurrentSaveOptions();
    if (!Store.FlushEntries(options, SaveFileChooser()))
        return false;
    for (int page = 0; page < 3; ++page) {
        QPlainTextEdit *memo = ToDoMemos[page];
        if (!memo->document()->isModified())
            continue;
        // Cancelling counts as a failure too. Pages saved before it have had their mark cleared,
        // so another attempt writes just the remaining ones.
        if (SaveMemoPage(page, options) != MemoSave::Saved)
            return false;
        memo->document()->setModified(false);
    }
    return true;
}

void TLorvaneForm::FormClose()
{
    Timer1->stop();
}

// CalendarText was given a raw pointer to Koyomi, so it is released first.
void TLorvaneForm::FormDestroy()
{
    CalendarText.reset();
    Koyomi.reset();
    SettingsStore.reset();
}

// Made when help is first asked for.
HelpViewer &TLorvaneForm::HelpWindow()
{
    if (Help == nullptr) {
        // The main window is the parent and deletes the viewer with itself; the Window flag still
        // makes it a separate top-level window.
        Help = new HelpViewer(u":/help"_s, this);
        Help->setWindowFlag(Qt::Window);
    }
    return *Help;
}

void TLorvaneForm::HelpActionExecute()
{
    HelpViewer &help = HelpWindow();
    help.ShowContents();
    help.show();
    help.raise();
}

void TLorvaneForm::CloseActionExecute()
{
    // close() passes through closeEvent, so this command saves and asks just as the title bar's
    // button does.
    close();
}

// Without a browser (or xdg-open) nothing would happen: the address is shown instead, to
// be copied from the message.
void TLorvaneForm::UrlLabelClick()
{
    if (!QDesktopServices::openUrl(QUrl(UrlLabel->text())))
        ShowInfoMessage(
            u"ブラウザを開けませんでした。次のアドレスをコピーしてお使いください。\n\n"_s
            + UrlLabel->text());
}

// Pads a short caption to about the width of 週間予定 in the base font, adding spaces right and left
// in turn. With a target of 48 pixels, a space of 4 and a text of 24, six spaces fit, three on
// each side; a seventh would reach 52. A text already that wide is returned unchanged.
QString TLorvaneForm::PadTabCaption(const QString &text) const
{
    const QFontMetrics metrics(Fonts[FontIndex::BaseFont]);
    const int target = metrics.horizontalAdvance(u"週間予定"_s);
    QString caption = text;
    // The limit of eight also ends the padding for an empty or very short text.
    for (int i = 0; i < 8; ++i) {
        if (metrics.horizontalAdvance(caption + u' ') > target)
            break;
        if (i % 2 == 0)
            caption.append(u' ');
        else
            caption.prepend(u' ');
    }
    return caption;
}

void TLorvaneForm::setVisible(bool visible)
{
    // Placement is limited to the first show, before the native window exists. Later shows leave
    // the window where the user put it.
    if (visible && !ShowDone && !testAttribute(Qt::WA_WState_Created))
        PlaceWindow();
    QMainWindow::setVisible(visible);
}

void TLorvaneForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window, and must not set things up again. ShowDone is set before FormShow so that a nested
    // show event cannot start it twice.
    if (!ShowDone && !event->spontaneous()) {
        ShowDone = true;
        FormShow();
    }
}

void TLorvaneForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    // Reached only when closing goes ahead, so after a refused close Timer1 keeps running.
    FormClose();
    event->accept();
}

bool TLorvaneForm::event(QEvent *event)
{
    if (event->type() == kAfterShowEvent) {
        AfterShow();
        return true;
    }
    return QMainWindow::event(event);
}

void TLorvaneForm::keyPressEvent(QKeyEvent *event)
{
    // Key events arrive here when the focused child has not consumed them. Only F1 without
    // modifiers opens help, on the focused widget's topic, or on the window's own when nothing has
    // the focus.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        QWidget *focused = QApplication::focusWidget();
        HelpViewer &help = HelpWindow();
        help.ShowTopic(HelpViewer::ContextOf(focused ? focused : this));
        help.show();
        help.raise();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
