// The main window: month calendar, week view with the day memos, memo pages, search and
// option pages. One class, its members defined in one Lorvane<Feature>.cpp per feature.
#pragma once

#include "CalendarViewModel.h"
#include "ColorTable.h"
#include "DayText.h"
#include "EntryStore.h"
#include "FileChangeGuard.h"
#include "FontTable.h"
#include "Holiday.h"
#include "InfoList.h"
#include "InputMethodSwitch.h"
#include "MemoFile.h"
#include "MonthGrid.h"
#include "Moonage.h"
#include "NoticeContext.h"
#include "ProgramLocation.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class DataFilePrefetch;
class FramePlacement;
class GradientStatusBar;
class HelpViewer;
class KoyomiUnit;
class PageControl;
class PaintBox;
class Panel;
class QAction;
class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTimer;
class QToolButton;
class SoundPlayer;
class StatusPane;
struct PrintSource;
struct SettingKey;
class TabControl;
class TModalScrForm;
class TTodayMsgForm;
class UsrIniFile;
enum class ActionId : int;

// A count-day target of the options page; Day 0 means unset.
struct CountTarget
{
    TDateTime Value = 0;
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

struct WeekMetrics
{
    int RowHeight = 0;
    int DateHeight = 0;
    int DateColumnWidth = 0;
    int SmallHeight = 0;
    int MarkWidth = 0;
};

class TLorvaneForm : public QMainWindow, private NoticeContext
{
    Q_OBJECT
    friend struct LorvaneActions;

public:
    explicit TLorvaneForm(const ProgramLocation &location, QWidget *parent = nullptr);
    // Loads the data file from a read begun at the program's start.
    TLorvaneForm(const ProgramLocation &location, DataFilePrefetch &prefetch);
    ~TLorvaneForm() override;

    // The notice and the cover, created after this window (they stay optional, so the
    // window also runs on its own).
    void SetNoticeWindows(TTodayMsgForm *todayMsgForm, TModalScrForm *modalScrForm);
    // Or this window makes them itself, the first time the notice opens.
    void MakeNoticeWindowsWhenNeeded() { NoticeWindowsOnDemand = true; }
    // What the notice reads from this window.
    NoticeContext &NoticeSource() { return *this; }
    // Places the window from the settings before it is first shown.
    void setVisible(bool visible) override;

    // The notice's context.
    UsrIniFile &Settings() override;
    const ColorTable &ColorSet() const override;
    const FontTable &FontSet() const override;
    CalendarDate TodayDate() const override;
    bool FitToCalendar() const override;
    QSize CalendarPanelSize() const override;
    std::array<QString, 4> TodayMsgTexts() const override;
    void DrawDateCaption(QPainter &painter, int width, int top, int weekday, int day, int month,
                         int year, int smallHeight, int bigHeight) const override;

    // State the tests read; the controls they find by objectName.
    const CalendarDate &SelectedDate() const { return View.Selected(); }
    const std::array<DayCell, MonthGrid::kCells> &MonthCells() const { return View.MonthCells(); }
    const std::array<DayCell, 7> &WeekCells() const { return View.WeekCells(); }
    bool SingleDayMode() const { return SingleDay; }
    bool FirstShown() const { return Shown; }
    const EntryStore &DataStore() const { return Store; }
    // The commands in the order of the action table.
    const QList<QAction *> &Actions() const { return ActionList1; }
    const MoonPhaseInfo &CurrentMoonPhase() const { return CurrentMoon; }
    int MoonTimeHour() const { return CalMoonTime; }
    QString PadTabCaption(const QString &text) const;
    // Sets one colour as the colour dialog does, and repaints.
    void ApplyColor(int index, TColor value);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TLorvaneForm(const ProgramLocation &location, DataFilePrefetch *prefetch, QWidget *parent);

    // Today's notice. A null sender is the start-up notice.
    void TodayMsgActionExecute(QAction *sender);
    void ShowTodayMsg(bool withSound);
    bool NoticeWindowsReady();
    void TestMsgBtnClick();
    void RefSndBtnClick();

    // Life cycle.
    void FormCreate();
    void FormShow();
    void AfterShow();
    void FormCloseQuery(bool &canClose);
    void FormClose();
    void FormDestroy();
    HelpViewer &HelpWindow();
    void HelpActionExecute();
    void CloseActionExecute();
    void UrlLabelClick();

    // Printing (LorvanePrint.cpp).
    void ConnectPrinting();
    PrintSource CurrentPrintSource();
    void PrintActionExecute();
    void SavePdfItemClick();

    // Month view.
    void CalPanelResize();
    void HeaderPaintBoxPaint(QPainter &painter);
    void CalPaintBoxPaint(QPainter &painter);
    void CalPaintBoxMouseDown(QMouseEvent *event);

    // Week view.
    void GoToDate(TDateTime moment);
    // What DayChanged does besides bringing the cells up to date.
    enum class DayRefresh { RepaintAndFocus, CellsOnly };
    void DayChanged(DayRefresh refresh);
    void WekMemPanelResize();
    void WekSplitterMoved();
    void WekBtnPaintBoxPaint(QPainter &painter);
    void WekBtnPaintBoxMouseDown(QMouseEvent *event);
    void WekMemoChange(QPlainTextEdit *memo);
    void WekMemoEnter(QPlainTextEdit *memo);
    void WekMemoExit(QPlainTextEdit *memo);
    void MemRzTabControlChanging(int newIndex, bool *allowChange);
    void MemRzTabControlChange();
    void ChgMemoActionExecute(QAction *action);
    void ChgTabActionExecute(QAction *action);
    void RzPageControl1Changing(int newIndex, bool *allowChange);
    void RzPageControl1Change();
    void TabStrEditChange(QLineEdit *edit);
    void CommitWeek();

    // Options and colours.
    void TabStyle1ComboBoxChange();
    void TabStyle2ComboBoxChange();

    // Colour, font and tab-style options.
    void OptColListBoxDrawItem(QPainter &painter, int index, bool selected, const QRect &rect);
    void RefColBtnClick();
    void SpuitImageMouseDown(QMouseEvent *event);
    void SpuitImageMouseUp(QMouseEvent *event);
    void SpuitTimerTimer();
    void InpColBtnClick();
    void ExpColBtnClick();
    void OptFontListBoxDrawItem(QPainter &painter, int index, bool selected, const QRect &rect);
    void RefFontBtnClick();
    void TabStyleComboBoxDrawItem(QComboBox *comboBox, QPainter &painter, int index, bool selected,
                                  const QRect &rect);

    // Shortcut page.
    void CategoryComboBoxChange();
    void ShortCutListClick();
    void SKChgBtnClick();
    void ClrBtnClick();
    void FillKeyNames(QComboBox *comboBox);

    // Date commands and their menus.
    void MoveBtnClick(QAction *sender);
    void NxtFulActionExecute();
    void NxtNewActionExecute();
    void InpDateActionExecute();
    void JumpPopupMenuPopup();
    void JumpPopupItemClick(QAction *item);
    void CalPopupMenuPopup();
    void ChgDateExecute(QAction *sender);
    void RzStatusPane3DblClick(QPoint position);

    // Status bar and clock. A null sender forces the moon and today to be recomputed, as
    // after every change of the selected date.
    void Timer1Timer(QObject *sender);
    void SizeStatusPanes();

    // The change handler of the option widgets that steer the views.
    void OptionChanged(QObject *sender);

    // Memo pages.
    void OptMemTitEditChange(QLineEdit *edit);
    void RefMemo1BtnClick(QObject *sender);

    // Search page. The key handlers return true for a key they consumed.
    void StartFindActionExecute();
    void StartFindActionUpdate();
    bool FindStrComboBoxKeyDown(QKeyEvent *event);
    void FindListBoxDblClick();
    bool FindListBoxKeyDown(QKeyEvent *event);
    void FindCopySelActionExecute();
    void FindCopySelActionUpdate();
    void FindCopyAllActionExecute();
    void FindCopyAllActionUpdate();

    // Data page of the options.
    void RefDataBtnClick();
    void RefBackupBtnClick();
    bool OptBackupDirEditKeyDown(QKeyEvent *event);
    void RefInfoBtnClick();
    bool OptInfFileEditKeyDown(QKeyEvent *event);
    void MergeBtnClick();
    void DatSavExecute();
    void ICalExportBtnClick();
    void ICalImportBtnClick();
    void DatSavActionUpdate();
    void FillArchiveYears();

    int StartWeekIndex() const;
    // The folder the user's files and relative paths start from: the program's own folder
    // only in a portable copy.
    QString ProgramDir() const { return Location.UserDir(); }

    // Construction of the controls.
    void CreateActions();
    void CreateMenus();
    QWidget *CreateCalendarPanel();
    QWidget *CreateRightPanel();
    QWidget *CreateWeekSheet();
    QWidget *CreateMemoSheet(int page);
    QWidget *CreateFindSheet();
    QWidget *CreateOptionSheet();
    QWidget *CreateDataOptionPage();
    QWidget *CreateNoticeOptionPage();
    QWidget *CreateOtherOptionPage();
    QWidget *CreateVersionPage();
    void BuildVersionPage(QWidget *page);
    QWidget *CreateColorOptionPage();
    QWidget *CreateFontOptionPage();
    QWidget *CreateShortCutPage();
    void CreateShortCutControls(QWidget *page);
    void SetUpTabStyleComboBoxes();
    void FillColorAndFontLists();
    void FillShortCutPage();
    void ApplyOptionFont();
    void CreateStatusBar();
    void CreateDayMemos();
    QToolButton *CreateActionButton(const QString &name, QAction *action, QWidget *parent);
    QAction *Action(ActionId id) const;

    // Option widgets <-> settings.
    void ReadOptionWidgets();
    void WriteOptionWidgets();
    void ReadCountTarget(const SettingKey &key, int target);
    void ConnectOptionWidgets();
    bool ReadCountTargetEdits(int target);

    // Connections of the memo pages, the search page and the data page.
    void ConnectMemoPages();
    void ConnectSearchPage();
    void ConnectDataOptions();

    // Navigation and clock helpers.
    void ConnectNavigation();
    void ConnectStatusBar();
    TDateTime SelectedValue() const;
    TDateTime TodayValue() const;
    TDateTime CountReference() const;
    std::optional<TDateTime> CountTargetValue(int target) const;

    // Week view helpers.
    void PlaceDayMemos();
    void ShowSingleDayMemo(int index);
    int SelectedButtonIndex() const;
    QRect WeekMarkRect(int index, int category) const;
    QFont FontAtHeight(const QFont &font, int pixelHeight, bool bold = false) const;
    QColor Color(ColorIndex index) const;

    // Life-cycle helpers.
    void WriteGeneralSettings();
    bool SaveData();
    SaveOptions CurrentSaveOptions() const;
    CalendarTextInputs CalendarInputs() const;
    void SetUpMemoPages();
    void ConnectNotice();
    void PlaceWindow();
    void SetUpInputMethodOption();

    // Files changed behind the program's back (LorvaneFileGuard.cpp).
    enum class MemoSave { Saved, Failed, Cancelled };
    void OfferSettingsLeftover();
    void OfferDataFileLeftover(const QString &dataFile);
    void OfferLeftoverSave(const QString &path,
                           const std::function<bool(const QByteArray &)> &accepts);
    ChooseSaveFile SaveFileChooser();
    void WatchDataFile();
    void DataFileWatcherChange();
    DiskChangeAnswer AskAboutDataFile(const QString &path);
    void LoadMemoPage(int page);
    MemoSave SaveMemoPage(int page, const SaveOptions &options);
    void SaveSettingsFile();

    // Controls, named as their objectNames.
    Panel *CalPanel = nullptr;
    PaintBox *HeaderPaintBox = nullptr;
    QWidget *CalBtnPanel = nullptr;
    PaintBox *CalPaintBox = nullptr;
    QWidget *CalBottomPanel = nullptr;
    QToolButton *HelpButton = nullptr;
    QToolButton *BefYearBtn = nullptr;
    QToolButton *BefMonBtn = nullptr;
    QToolButton *TodayBtn = nullptr;
    QToolButton *NxtMonBtn = nullptr;
    QToolButton *NxtYearBtn = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *RightBackPanel = nullptr;
    PageControl *RzPageControl1 = nullptr;
    QWidget *WeekSheet = nullptr;
    std::array<QWidget *, 3> MemoSheets {};
    QWidget *FindSheet = nullptr;
    QWidget *OptSheet = nullptr;

    QWidget *WekPanel = nullptr;
    QSplitter *WekSplitter = nullptr;
    PaintBox *WekBtnPaintBox = nullptr;
    Panel *WekMemPanel = nullptr;
    QWidget *WekBottomPanel = nullptr;
    QWidget *WekNavPanel = nullptr;
    QToolButton *BefWekBtn = nullptr;
    QToolButton *TodayBtn2 = nullptr;
    QToolButton *NxtWekBtn = nullptr;
    TabControl *MemRzTabControl = nullptr;
    std::array<QPlainTextEdit *, 7> DayMemos {};
    std::array<QPlainTextEdit *, 3> ToDoMemos {};

    QListWidget *FindListBox = nullptr;
    QComboBox *FindStrComboBox = nullptr;

    PageControl *RzPageControl2 = nullptr;
    QLineEdit *OptDatFileEdit = nullptr;
    QLineEdit *OptInfFileEdit = nullptr;
    QLineEdit *OptBackupDirEdit = nullptr;
    QComboBox *SavYearComboBox = nullptr;
    std::array<QLineEdit *, 3> OptMemFileEdits {};
    std::array<QLineEdit *, 3> OptMemTitEdits {};
    QCheckBox *SaveUtf8CheckBox = nullptr;
    QCheckBox *MsgShowCheckBox = nullptr;
    QCheckBox *OnceCheckBox = nullptr;
    std::array<QCheckBox *, 4> ChkCheckBoxes {};
    QCheckBox *NoChkCheckBox = nullptr;
    QLineEdit *MsgSoundEdit = nullptr;
    QCheckBox *FitMsgCheckBox = nullptr;
    QCheckBox *ModalScrCheckBox = nullptr;
    QLineEdit *ModalAlphaEdit = nullptr;
    QComboBox *StrWkComboBox = nullptr;
    QCheckBox *IMECheckBox = nullptr;
    QCheckBox *KoyomiCheckBox = nullptr;
    std::array<QLineEdit *, 2> CntYearEdits {};
    std::array<QLineEdit *, 2> CntMonEdits {};
    std::array<QLineEdit *, 2> CntDayEdits {};
    QCheckBox *CntCurPosCheckBox = nullptr;
    QComboBox *MonTimComboBox = nullptr;
    std::array<QLineEdit *, 3> MarkEdits {};
    std::array<QLineEdit *, 4> TabStrEdits {};
    QComboBox *TabStyle1ComboBox = nullptr;
    QComboBox *TabStyle2ComboBox = nullptr;
    QListWidget *OptColListBox = nullptr;
    QPushButton *RefColBtn = nullptr;
    QFrame *SpuitPanel = nullptr;
    QLabel *SpuitImage = nullptr;
    QTimer *SpuitTimer = nullptr;
    QPushButton *InpColBtn = nullptr;
    QPushButton *ExpColBtn = nullptr;
    QListWidget *OptFontListBox = nullptr;
    QPushButton *RefFontBtn = nullptr;
    QComboBox *CategoryComboBox = nullptr;
    QListWidget *ShortCutList = nullptr;
    QComboBox *KeyComboBox = nullptr;
    QCheckBox *CtrlCheckBox = nullptr;
    QCheckBox *ShiftCheckBox = nullptr;
    QCheckBox *AltCheckBox = nullptr;
    QPushButton *SKChgBtn = nullptr;
    QPushButton *ClrBtn = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *UrlLabel = nullptr;

    GradientStatusBar *RzStatusBar1 = nullptr;
    StatusPane *RzStatusPane1 = nullptr;
    StatusPane *RzStatusPane2 = nullptr;
    StatusPane *RzStatusPane3 = nullptr;
    QTimer *Timer1 = nullptr;

    QList<QAction *> ActionList1;
    QMenu *JumpPopupMenu = nullptr;
    QMenu *CalPopupMenu = nullptr;
    QMenu *FindPopupMenu = nullptr;
    QAction *MovCntDay1Item = nullptr;
    QAction *MovCntDay2Item = nullptr;

    // State of the running program, built by FormCreate.
    std::unique_ptr<UsrIniFile> SettingsStore;
    FontTable Fonts;
    ColorTable Colors;
    EntryStore Store; // EntryList and the data file
    InfoList Info;
    QString DataDir;
    QString BackupDir;
    QString ExtInfFile;
    std::array<QString, 4> TabStr;
    std::array<QString, 3> MemoFile;
    // The encoding each page's file was read in, so that a save keeps it.
    std::array<std::optional<TextEncoding>, 3> MemoEncoding;
    std::array<QString, 3> MemoTitle;
    std::unique_ptr<KoyomiUnit> Koyomi;
    mutable HolidayTable Holidays; // a cache of one year, rebuilt on lookup
    std::unique_ptr<CalendarTextSource> CalendarText;
    CalendarDate Today;
    QTime TimeOfDay;
    MoonPhaseInfo CurrentMoon;
    int CalMoonTime = 21;
    std::array<CountTarget, 2> CountTargets {};
    int Version = 0;
    bool NoticePending = false;
    ProgramLocation Location;
    DataFilePrefetch *Prefetch = nullptr; // during construction only
    TTodayMsgForm *TodayMsgForm = nullptr;
    TModalScrForm *ModalScrForm = nullptr;
    bool NoticeWindowsOnDemand = false;
    std::array<QString, 4> NoticeTexts; // of the last notice asked for
    HelpViewer *Help = nullptr; // made on first use
    SoundPlayer *Sound = nullptr;
    FramePlacement *Placement = nullptr;
    InputMethodSwitch ImeSwitch;

    CalendarViewModel View;
    WeekMetrics Metrics;
    int CellWidth = 0;
    int CellHeight = 0;
    int DateFontHeight = 0;
    int MarkFontHeight = 0;
    bool Shown = false;
    bool ShowDone = false;
    bool SingleDay = false;
    int LastMinute = -1; // the minute of the clock's last moon
    QFileSystemWatcher *DataFileWatcher = nullptr;
    QTimer *DataFileSettleTimer = nullptr;
    FileChangeGuard MemoGuard; // the memo files as last loaded or saved
    bool AnsweringDiskChange = false;
    FileStamp DeclinedDiskVersion; // a changed data file the user chose not to overwrite
};
