// The main window driven as a user drives it, on a temporary program folder.
#include "FileDialogAnswer.h"
#include "FindControl.h"
#include "WindowFixture.h"

#include "CloseOnTermination.h"
#include "PageControl.h"
#include "PaintBox.h"
#include "Panel.h"
#include "TabControl.h"
#include "TextFile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Index of the selected day's memo in the displayed week.
int SelectedIndex(const TLorvaneForm &form)
{
    // The day number alone is enough, since seven days in a row never share one, not even across a
    // month's end: 25, 26, 27, 28, 29, 1, 2.
    for (int i = 0; i < 7; ++i) {
        if (form.WeekCells()[i].Day == form.SelectedDate().Day)
            return i;
    }
    return -1;
}

// Compares the whole date, so a day of the neighbouring month is found as itself. Gives -1 when
// the date is not in the displayed week.
int WeekIndexOf(const TLorvaneForm &form, QDate date)
{
    for (int i = 0; i < 7; ++i) {
        const DayCell &cell = form.WeekCells()[i];
        if (QDate(cell.Year, cell.Month, cell.Day) == date)
            return i;
    }
    return -1;
}

// The whole month cell of a day, as the grid lays it out.
QRect MonthCellRect(const TLorvaneForm &form, int day)
{
    // The grid is seven columns by six rows, and the integer division drops the pixels left over.
    // Cells outside the month have Day 0, so the day asked for must be 1 or more; a day the month
    // lacks gives a null rectangle.
    const int cellWidth = FindControl<PaintBox>(form, u"CalPaintBox"_s)->width() / 7;
    const int cellHeight = FindControl<PaintBox>(form, u"CalPaintBox"_s)->height() / 6;
    for (int k = 0; k < MonthGrid::kCells; ++k) {
        if (form.MonthCells()[k].Day == day)
            return MonthGrid::FullCellRect(k, cellWidth, cellHeight);
    }
    return {};
}

// The row height comes from the panel and not from the paint box, the same seventh of the panel by
// which the memos are placed.
QRect WeekButtonRect(const TLorvaneForm &form, int index)
{
    const int rowHeight = FindControl<QWidget>(form, u"WekPanel"_s)->height() / 7;
    return QRect(0, index * rowHeight, FindControl<PaintBox>(form, u"WekBtnPaintBox"_s)->width(),
                 rowHeight);
}

QStringList DataLines(const TestFolder &folder)
{
    // A file that cannot be read counts as one without lines, so a comparison shows a difference
    // instead of reading an empty optional.
    return ReadTextLines(folder.FilePath(u"LV_DATA.TXT"_s)).value_or(QStringList());
}

} // namespace

TEST_F(WindowTest, FirstStartWithoutSettingsUsesTheDefaults)
{
    auto form = Start();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The stored bounds are the frame's.
    EXPECT_EQ(form->frameGeometry().size(), QSize(720, 540));
    // The default place is the middle of the primary screen. On a screen of 1920 by 1080 that is
    // (600, 270); pos() is the corner of the frame, which fits the frame size checked above.
    EXPECT_EQ(form->pos(), QPoint((screen.width() - 720) / 2, (screen.height() - 540) / 2));
    EXPECT_EQ(FindControl<Panel>(*form, u"CalPanel"_s)->width(), 240);
    EXPECT_EQ(form->windowTitle(), u"ロルヴァン"_s);

    PageControl *pages = FindControl<PageControl>(*form, u"RzPageControl1"_s);
    EXPECT_EQ(pages->ActivePage(), FindControl<QWidget>(*form, u"WeekSheet"_s));
    // The memo sheets are looked up in the page control whether or not their tabs show. Without
    // settings only the first of the three has a visible tab.
    const int memo1 = pages->IndexOf(MemoSheet(*form, 0));
    EXPECT_TRUE(pages->IsTabVisible(memo1));
    EXPECT_EQ(pages->Caption(memo1).trimmed(), u"メモ"_s);
    EXPECT_GT(pages->Caption(memo1).size(), 2); // padded towards the width of "週間予定"
    EXPECT_FALSE(pages->IsTabVisible(pages->IndexOf(MemoSheet(*form, 1))));
    EXPECT_FALSE(pages->IsTabVisible(pages->IndexOf(MemoSheet(*form, 2))));
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->TabIndex(), 0);
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->TabCaption(2).trimmed(),
              u"記念日"_s);
    EXPECT_EQ(form->Actions().size(), 31);
    EXPECT_TRUE(Messages.Messages.isEmpty()) << Messages.Messages.value(0).text.toStdString();

    // Today is selected, and the week shown is today's.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(form->SelectedDate().Day, today.day());
    EXPECT_GE(WeekIndexOf(*form, today), 0);

    ASSERT_TRUE(form->close());
    // The settings are written at every close seen here, edit or not, unlike the data file checked
    // below.
    const QByteArray settings = Folder.Read(u"Lorvane.INI"_s);
    EXPECT_TRUE(settings.contains("WinWidth=720"));
    EXPECT_TRUE(settings.contains("CalWidth=240"));
    EXPECT_TRUE(settings.contains("MemoTitle=\xE3\x83\xA1\xE3\x83\xA2")); // メモ
    // Closing without an edit writes no data file.
    EXPECT_FALSE(QFile::exists(Folder.FilePath(u"LV_DATA.TXT"_s)));
}

TEST_F(WindowTest, TypedNoteShowsItsMarkAtOnceAndIsSavedUnderItsKey)
{
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s);
    auto form = Start();
    const int index = SelectedIndex(*form);
    ASSERT_GE(index, 0);
    // Both rectangles are worked out once and used before and after typing, so the two counts of
    // red pixels cover the same area.
    const QRect monthCell = MonthCellRect(*form, 28);
    const QRect weekButton = WeekButtonRect(*form, index);
    // A Wednesday without notes: nothing red in its cell or on its button.
    const QImage grid = FindControl<PaintBox>(*form, u"CalPaintBox"_s)->grab().toImage();
    ASSERT_EQ(RedPixels(grid, monthCell), 0);
    // The selected cell is raised: the outer edge's light 3-D colour on top, the dark
    // shadow at the bottom.
    const QRect raised = monthCell.adjusted(1, 1, -1, -1);
    const int middle = raised.center().x();
    EXPECT_EQ(grid.pixel(middle, raised.top()), QPalette().color(QPalette::Midlight).rgb());
    EXPECT_EQ(grid.pixel(middle, raised.bottom()), QPalette().color(QPalette::Shadow).rgb());
    ASSERT_EQ(
        RedPixels(FindControl<PaintBox>(*form, u"WekBtnPaintBox"_s)->grab().toImage(), weekButton),
        0);

    QPlainTextEdit *memo = DayMemo(*form, index);
    Type(memo, u"歯医者"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    Type(memo, u"3時"_s);
    // The Return key is held in the cell as a backslash and an n, not as a real line break,
    // because a note takes one line in the file. The cell has the text right after the typing,
    // before anything is saved.
    EXPECT_EQ(form->WeekCells()[index].Texts[0], u"歯医者\\n3時"_s);
    EXPECT_GT(
        RedPixels(FindControl<PaintBox>(*form, u"CalPaintBox"_s)->grab().toImage(), monthCell), 0);
    EXPECT_GT(
        RedPixels(FindControl<PaintBox>(*form, u"WekBtnPaintBox"_s)->grab().toImage(), weekButton),
        0);

    ASSERT_TRUE(form->close());
    form.reset();
    // The key is two digits of category and eight of date: 00 and 20240228.
    EXPECT_EQ(DataLines(Folder), QStringList { u"0020240228=歯医者\\n3時"_s });
    EXPECT_FALSE(Folder.Read(u"LV_DATA.TXT"_s).startsWith("\xEF\xBB\xBF")); // Windows-31J

    // The same index and day are used again, which relies on DebugTime still standing in the
    // settings after the first close. The stored backslash and n come back as a real line break.
    auto again = Start();
    EXPECT_EQ(DayMemo(*again, index)->toPlainText(), u"歯医者\n3時"_s);
    EXPECT_GT(RedPixels(FindControl<PaintBox>(*again, u"CalPaintBox"_s)->grab().toImage(),
                        MonthCellRect(*again, 28)),
              0);
}

// A hand-edited line that is no note, left alone once the last note is deleted: the file
// written at close still opens, and the line is kept in a file beside it, as the user is told.
TEST_F(WindowTest, ALineThatIsNoNoteIsMovedAsideWhenItWouldStandFirst)
{
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s);
    // The first line must be a note for the file to be accepted at the next start. Deleting the
    // only note would leave the hand-edited line in that place.
    Folder.Write(u"LV_DATA.TXT"_s, "0020240228=old\r\n00000 edited by hand\r\n");
    auto form = Start();
    QPlainTextEdit *memo = DayMemo(*form, SelectedIndex(*form));
    ASSERT_EQ(memo->toPlainText(), u"old"_s);
    memo->setFocus();
    // Selecting all and deleting by keys makes the change an edit by the user, which is what marks
    // the note to be saved.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);

    ASSERT_TRUE(form->close());
    form.reset();
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), QByteArray());
    // The middle part of the backup's name is not known to the test, so the file is found by
    // pattern and must be the only one.
    const QStringList aside = QDir(Folder.Path()).entryList({ u"LV_DATA.TXT.*.bak"_s });
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Folder.Read(aside[0]), "00000 edited by hand\r\n");
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text,
              u"データの形式でない 1 行は保存できないため、[%1] に移しました"_s.arg(
                  QDir::toNativeSeparators(Folder.FilePath(aside[0]))));
    // The count stays at the one message of the first close: the empty data file opens without a
    // warning.
    auto again = Start();
    EXPECT_EQ(Messages.Messages.size(), 1);
}

TEST_F(WindowTest, SwitchingTheCategoryStoresTheEditOfANeighbouringMonthFirst)
{
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s);
    Folder.Write(u"LV_DATA.TXT"_s, "0120240302=train\r\n0200000301=anniversary\r\n");
    auto form = Start();
    // Weeks from Sunday: 25 February to 2 March.
    EXPECT_EQ(WeekIndexOf(*form, QDate(2024, 2, 25)), 0);
    // The week runs over the month's end: 25 February is index 0, so 1 March is 5 and 2 March is
    // 6.
    const int march1 = WeekIndexOf(*form, QDate(2024, 3, 1));
    ASSERT_EQ(march1, 5);
    EXPECT_EQ(form->WeekCells()[6].Texts[1], u"train"_s);
    // The anniversary is stored under year 0000 and still appears in the week of 2024, matched by
    // month and day.
    EXPECT_EQ(form->WeekCells()[march1].Texts[2], u"anniversary"_s);

    Type(DayMemo(*form, march1), u"会議"_s);
    // Dirty marks a text that is in the cell but not yet in the store.
    EXPECT_TRUE(form->WeekCells()[march1].Dirty);
    // The seven memos are shared by the categories. The edit has to reach the store before the
    // memos are filled for the new category, or it would be lost or end up under the wrong key.
    ASSERT_TRUE(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->SetTabIndex(1));
    // The key has March, the cell's own month, although February is the month displayed.
    EXPECT_TRUE(form->DataStore().Entries().Lines().contains(u"0020240301=会議"_s));
    EXPECT_EQ(DayMemo(*form, 6)->toPlainText(), u"train"_s);
    EXPECT_EQ(DayMemo(*form, march1)->toPlainText(), QString());
}

TEST_F(WindowTest, CalendarCategoryIsReadOnlyWithMoonLineHolidayAndAlmanac)
{
    // The calendar information file holds a stored line break ("\n").
    Folder.Write(u"info.txt"_s, "2024/02/23=a\\nb\r\n");
    // The path of the information file has to be in the settings before the start that reads it.
    WriteSettings(
        u"[General]\r\nExtInfFile=%1\r\n[Test]\r\nDebugTime=2024/02/21 10:00:00\r\n"_s.arg(
            Folder.FilePath(u"info.txt"_s)));
    auto form = Start();
    form->findChild<QAction *>(u"ChgMemo4Action"_s)->trigger();
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->TabIndex(), 3);
    const int holiday = WeekIndexOf(*form, QDate(2024, 2, 23));
    ASSERT_GE(holiday, 0);
    QPlainTextEdit *memo = DayMemo(*form, holiday);
    EXPECT_TRUE(memo->isReadOnly());
    const QStringList lines = memo->toPlainText().split(u'\n');
    // Asserted before the lines are indexed. The order is the age of the moon, the holiday, the
    // old calendar's date, then the lines of the information file.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(u"月齢 "_s)) << lines[0].toStdString();
    EXPECT_EQ(lines[1], u"天皇誕生日"_s);
    EXPECT_TRUE(lines[2].startsWith(u"旧"_s) && lines[2].size() > 1) << lines[2].toStdString();
    // The whole rest is compared: the stored break has turned a\nb into two lines, and nothing may
    // follow them.
    EXPECT_EQ(lines.mid(3), (QStringList { u"a"_s, u"b"_s }));
}

TEST_F(WindowTest, FailedSaveAsksAndNoKeepsTheWindowOpen)
{
    // The folder of this path is not created, so writing there fails whatever rights the test runs
    // with.
    const QString missing = Folder.FilePath(u"missing/LV_DATA.TXT"_s);
    WriteSettings(
        u"[General]\r\nDataFile=%1\r\n[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s.arg(missing));
    auto form = Start();
    // The start warns that the notes cannot be saved where the settings say.
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Warning);
    EXPECT_TRUE(Messages.Messages[0].text.contains(u"に書き込めません"_s));
    // Cleared so that the messages counted below are those of the close alone.
    Messages.Messages.clear();
    Type(DayMemo(*form, SelectedIndex(*form)), u"x"_s);

    // Declining to save the notes elsewhere, then declining to close.
    Messages.Answers = { false, false };
    // The prepared answers go to the questions in order. The error box takes none, so three
    // messages use up two answers.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(Messages.Messages.size(), 3);
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Error);
    EXPECT_TRUE(Messages.Messages[0].text.startsWith(u"ディレクトリ ["_s));
    EXPECT_EQ(Messages.Messages[1].kind, ShownMessage::Kind::Question);
    EXPECT_TRUE(Messages.Messages[1].text.contains(u"別のファイルに保存しますか"_s));
    EXPECT_EQ(Messages.Messages[2].kind, ShownMessage::Kind::Question);
    EXPECT_EQ(Messages.Messages[2].text, u"このまま終了してもよいですか?"_s);
    // The settings are written before the data, also when the close is refused.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("CalWidth=240"));

    // Declining again, then closing anyway.
    Messages.Answers = { false, true };
    // The refused close left the note unsaved, so the same two questions come again, and the
    // second answer now lets the window go.
    EXPECT_TRUE(form->close());
}

TEST_F(WindowTest, NotesOfAnUnwritableDataFileGoWhereTheUserSays)
{
    const QString missing = Folder.FilePath(u"missing/LV_DATA.TXT"_s);
    const QString elsewhere = Folder.FilePath(u"elsewhere.txt"_s);
    WriteSettings(
        u"[General]\r\nDataFile=%1\r\n[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s.arg(missing));
    auto form = Start();
    Type(DayMemo(*form, SelectedIndex(*form)), u"x"_s);

    Messages.Answers = { true };
    FileDialogSeen seen;
    // Armed before the close, because the file dialog opens and has to be answered while close()
    // is still running.
    AnswerNextFileDialog(seen, elsewhere);
    // One answer is enough: once the notes are saved elsewhere, the question about closing anyway
    // is not asked.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(seen.Shown);
    EXPECT_TRUE(Folder.Read(u"elsewhere.txt"_s).contains("20240228=x"));
    // The next start opens the file the notes went to.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains(elsewhere.toUtf8()));
}

TEST_F(WindowTest, WeeksStartOnMondayWhenSoSet)
{
    // 1 September 2024 is a Sunday, the day that moves furthest when weeks start on Monday: from
    // the first column to the last, leaving cells 0 to 5 empty.
    WriteSettings(u"[Option]\r\nWeekStart=2\r\n[Test]\r\nDebugTime=2024/09/01 10:00:00\r\n"_s);
    auto form = Start();
    // Sunday the 1st lies in the last column, and its week runs from the Monday before.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(form->MonthCells()[k].Day, 0) << k;
    EXPECT_EQ(form->MonthCells()[6].Day, 1);
    EXPECT_EQ(WeekIndexOf(*form, QDate(2024, 8, 26)), 0);
    EXPECT_EQ(WeekIndexOf(*form, QDate(2024, 9, 1)), 6);
    // The header's weekday row starts with Monday; Sunday's red name is in the last box.
    const QImage header = FindControl<PaintBox>(*form, u"HeaderPaintBox"_s)->grab().toImage();
    const int cellWidth = FindControl<PaintBox>(*form, u"CalPaintBox"_s)->width() / 7;
    // The weekday names stand in the lowest strip of the header, about half a cell high, so the
    // strip is measured up from the bottom edge.
    const int top = header.height() - cellWidth / 2 - 4;
    const auto weekdayBox = [&](int column) {
        // Drawn in by a pixel on each side, so that the lines between the boxes and the paint of a
        // neighbour are not counted.
        return QRect(QPoint(column * cellWidth + 1, top),
                     QPoint((column + 1) * cellWidth - 2, header.height() - 2));
    };
    EXPECT_EQ(RedPixels(header, weekdayBox(0)), 0);
    EXPECT_GT(RedPixels(header, weekdayBox(6)), 0);
    ASSERT_TRUE(form->close());
    // The close writes the setting back as it was read, not as a default.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("WeekStart=2"));
}

TEST_F(WindowTest, SelectedDayButtonTogglesSingleDayMode)
{
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s);
    auto form = Start();
    const int selected = SelectedIndex(*form);
    // Read afresh at each call, so the same check serves before and after every click.
    const auto visibleMemos = [&] {
        QList<int> visible;
        for (int i = 0; i < 7; ++i) {
            if (DayMemo(*form, i)->isVisible())
                visible.append(i);
        }
        return visible;
    };
    // Clicks go to the paint box that draws all seven buttons; the point alone decides which day
    // is meant.
    const auto click = [&](int index, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(FindControl<PaintBox>(*form, u"WekBtnPaintBox"_s), button, {},
                          WeekButtonRect(*form, index).center());
    };

    click(selected, Qt::RightButton); // the right button does not toggle
    EXPECT_FALSE(form->SingleDayMode());
    // The first left click on the day already selected hides the other six memos and lets the
    // remaining one fill the panel.
    click(selected);
    EXPECT_TRUE(form->SingleDayMode());
    EXPECT_EQ(visibleMemos(), QList<int> { selected });
    EXPECT_EQ(DayMemo(*form, selected)->geometry(),
              FindControl<Panel>(*form, u"WekMemPanel"_s)->rect());

    // Another day in single-day mode selects it and shows only its memo.
    const int other = selected == 0 ? 1 : 0;
    click(other);
    EXPECT_TRUE(form->SingleDayMode());
    EXPECT_EQ(form->SelectedDate().Day, form->WeekCells()[other].Day);
    EXPECT_EQ(visibleMemos(), QList<int> { other });

    // This day has become the selected one through the click before, so clicking it again leaves
    // single-day mode.
    click(other);
    EXPECT_FALSE(form->SingleDayMode());
    EXPECT_EQ(visibleMemos().size(), 7);
    // The memos are back in their rows: the one at index 3 starts three row heights down.
    EXPECT_EQ(DayMemo(*form, 3)->geometry().top(),
              3 * (FindControl<QWidget>(*form, u"WekPanel"_s)->height() / 7));
}

TEST_F(WindowTest, ClickingADayInTheMonthSelectsItWithoutRebuildingTheSameWeek)
{
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s);
    auto form = Start();
    // The pointer is kept across the click, to see that this very memo is left alone.
    QPlainTextEdit *memo = DayMemo(*form, SelectedIndex(*form));
    Type(memo, u"draft"_s);
    // 29 February lies in the same week: the memos keep their text and caret.
    QTest::mouseClick(FindControl<PaintBox>(*form, u"CalPaintBox"_s), Qt::LeftButton, {},
                      MonthCellRect(*form, 29).center());
    EXPECT_EQ(form->SelectedDate().Day, 29);
    EXPECT_EQ(memo->toPlainText(), u"draft"_s);
    // The caret stands after the five characters of the draft. Filling the memo again would have
    // set it back to 0.
    EXPECT_EQ(memo->textCursor().position(), 5);
    // Choosing another day puts the draft in the store even though the week stays as it is.
    EXPECT_TRUE(form->DataStore().Entries().Lines().contains(u"0020240228=draft"_s));

    // 5 February lies in another week: the week is rebuilt around it.
    QTest::mouseClick(FindControl<PaintBox>(*form, u"CalPaintBox"_s), Qt::LeftButton, {},
                      MonthCellRect(*form, 5).center());
    EXPECT_EQ(form->SelectedDate().Day, 5);
    // 5 February 2024 is a Monday, so its week begins on Sunday the 4th.
    EXPECT_EQ(WeekIndexOf(*form, QDate(2024, 2, 4)), 0);
    // The month cell of the week left shows the committed note's mark.
    EXPECT_EQ(form->MonthCells()[MonthGrid(5, 29, 0).CellOfDay(28)].Texts[0], u"draft"_s);
}

TEST_F(WindowTest, TerminationSignalClosesThroughTheCloseQueryAndSaves)
{
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s);
    auto form = Start();
    // It has to be in place before the signal is raised, as SIGTERM ends the process by default.
    // Declared after the form, it is also destroyed before the window it refers to.
    CloseOnTermination terminator;
    terminator.SetWindow(form.get());
    Type(DayMemo(*form, SelectedIndex(*form)), u"unsaved"_s);
    std::raise(SIGTERM);
    // Raising the signal does not itself close the window; the close comes through the event loop,
    // which has to run for it. The wait ends as soon as the window is hidden, and fails after five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000));
    EXPECT_EQ(DataLines(Folder), QStringList { u"0020240228=unsaved"_s });
}

TEST_F(WindowTest, MemoPagesFollowTheirTitlesAndSaveWhenTyped)
{
    // The first page's file has no number, while the later pages count from 2: LV_MEMO2.TXT
    // belongs to page index 1.
    Folder.Write(u"LV_MEMO.TXT"_s, "first line\r\nsecond\r\n");
    WriteSettings(u"[General]\r\nMemoTitle2=買い物\r\nTabStr2=\r\n"_s);
    auto form = Start();
    PageControl *pages = FindControl<PageControl>(*form, u"RzPageControl1"_s);
    // A title whose file does not exist yet: a visible tab over an empty memo.
    EXPECT_TRUE(pages->IsTabVisible(pages->IndexOf(MemoSheet(*form, 1))));
    // Trimmed because captions are padded with spaces to a common width.
    EXPECT_EQ(pages->Caption(pages->IndexOf(MemoSheet(*form, 1))).trimmed(), u"買い物"_s);
    EXPECT_TRUE(ToDoMemo(*form, 1)->toPlainText().isEmpty());
    EXPECT_FALSE(pages->IsTabVisible(pages->IndexOf(MemoSheet(*form, 2))));
    EXPECT_EQ(ToDoMemo(*form, 0)->toPlainText(), u"first line\nsecond"_s);
    // An empty stored caption comes back as its default.
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->TabCaption(1).trimmed(),
              u"予定2"_s);

    // The action turns to the second memo page. The third has no title, so its tab is hidden and
    // its action leaves the active page as it is.
    form->findChild<QAction *>(u"ChgMemoYAction"_s)->trigger();
    EXPECT_EQ(pages->ActivePage(), MemoSheet(*form, 1));
    form->findChild<QAction *>(u"ChgMemoZAction"_s)->trigger(); // hidden: nothing happens
    EXPECT_EQ(pages->ActivePage(), MemoSheet(*form, 1));
    Type(ToDoMemo(*form, 1), u"牛乳"_s);

    ASSERT_TRUE(form->close());
    // Only the page typed in is written, which creates its file; the untouched pages neither
    // rewrite nor create theirs.
    EXPECT_EQ(ReadTextLines(Folder.FilePath(u"LV_MEMO2.TXT"_s)), QStringList { u"牛乳"_s });
    // Page 1 was not typed in: its file stays as it was.
    EXPECT_EQ(Folder.Read(u"LV_MEMO.TXT"_s), QByteArray("first line\r\nsecond\r\n"));
    EXPECT_FALSE(QFile::exists(Folder.FilePath(u"LV_MEMO3.TXT"_s)));
}

TEST_F(WindowTest, EmptyMonthCellsRunTheMonthMoves)
{
    // February 2026 from Sunday fills four rows; rows 5 and 6 are empty.
    WriteSettings(u"[Test]\r\nDebugTime=2026/02/10 10:00:00\r\n"_s);
    auto form = Start();
    // The 28 days fill cells 0 to 27 exactly, so cell 28 is the first empty one after the month.
    ASSERT_EQ(form->MonthCells()[0].Day, 1);
    ASSERT_EQ(form->MonthCells()[28].Day, 0);
    QAction *next = form->findChild<QAction *>(u"NxtMonAction"_s);
    QAction *previous = form->findChild<QAction *>(u"BefMonAction"_s);
    int nextRuns = 0;
    int previousRuns = 0;
    // The test counts runs through connections of its own, so it sees that the action itself was
    // triggered and not merely that the month changed.
    QObject::connect(next, &QAction::triggered, [&] { ++nextRuns; });
    QObject::connect(previous, &QAction::triggered, [&] { ++previousRuns; });
    const int cellWidth = FindControl<PaintBox>(*form, u"CalPaintBox"_s)->width() / 7;
    const int cellHeight = FindControl<PaintBox>(*form, u"CalPaintBox"_s)->height() / 6;
    const auto centre
        = [&](int cell) { return MonthGrid::FullCellRect(cell, cellWidth, cellHeight).center(); };
    // Cell 30 is in the fifth row, after the last day, so it stands for the next month; the right
    // button must not run the move.
    QTest::mouseClick(FindControl<PaintBox>(*form, u"CalPaintBox"_s), Qt::RightButton, {},
                      centre(30));
    EXPECT_EQ(nextRuns, 0);
    QTest::mouseClick(FindControl<PaintBox>(*form, u"CalPaintBox"_s), Qt::LeftButton, {},
                      centre(30));
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(previousRuns, 0);
    // The selected day itself: nothing happens.
    QTest::mouseClick(FindControl<PaintBox>(*form, u"CalPaintBox"_s), Qt::LeftButton, {},
                      centre(9));
    EXPECT_EQ(form->SelectedDate().Day, 10);

    EXPECT_EQ(next->property("Tag").toInt(), 3);
    EXPECT_EQ(next->property("Category").toString(), u"移動"_s);
    EXPECT_EQ(next->toolTip(), u"次の月に移動"_s);
    EXPECT_EQ(form->Actions().last()->objectName(), u"FindCopyAllAction"_s);
}

// The version and shortcut pages are built when first shown, complete and in the option
// pages' font.
TEST_F(WindowTest, OptionPagesNotShownAtStartAreBuiltWhenFirstShown)
{
    // The key is written as ^N in the settings and shown as Ctrl+N in the list.
    WriteSettings(u"[ShortCut]\r\nNxtDayAction=^N\r\n"_s);
    auto form = Start();
    // Looked up with findChild directly, since FindControl would report the expected absence as a
    // failure.
    EXPECT_EQ(form->findChild<QLabel *>(u"VersionLabel"_s), nullptr);
    EXPECT_EQ(form->findChild<QListWidget *>(u"ShortCutList"_s), nullptr);

    // The outer page has to be the active one first: a page of the inner control does not become
    // visible while its parent sheet is hidden.
    FindControl<PageControl>(*form, u"RzPageControl1"_s)
        ->SetActivePage(FindControl(*form, u"OptSheet"_s));
    auto *options = FindControl<PageControl>(*form, u"RzPageControl2"_s);
    ASSERT_TRUE(options->SetActivePage(FindControl(*form, u"VersionTabSheet"_s)));
    QCoreApplication::processEvents();
    auto *version = FindControl<QLabel>(*form, u"VersionLabel"_s);
    EXPECT_TRUE(version->isVisible());
    // The version is held as a whole number of hundredths: 123 would read "Version 1.23".
    EXPECT_EQ(version->text(), u"Version "_s + QString::number(VersionNumber() / 100.0, 'f', 2));
    EXPECT_EQ(FindControl<QLabel>(*form, u"UrlLabel"_s)->text(), u"https://lorvane.jp/"_s);
    EXPECT_FALSE(FindControl<QLabel>(*form, u"IconImage"_s)->pixmap().isNull());

    ASSERT_TRUE(options->SetActivePage(FindControl(*form, u"Opt6TabSheet"_s)));
    QCoreApplication::processEvents();
    auto *list = FindControl<QListWidget>(*form, u"ShortCutList"_s);
    EXPECT_TRUE(list->isVisible());
    // Fewer than the window's 31 actions: not every action has a line here.
    EXPECT_EQ(list->count(), 27);
    // A line is the action's text and its key, separated by a tab.
    EXPECT_EQ(list->item(1)->text(), u"次の日に移動\tCtrl+N"_s);
    EXPECT_EQ(list->font(), options->font());
}

TEST_F(WindowTest, PadTabCaptionFillsAlternatelyToTheWidthOfTheWeekCaption)
{
    auto form = Start();
    // The widths only compare if they are measured in the font the padding is worked out with, the
    // base font.
    const QFontMetrics metrics(form->FontSet()[FontIndex::BaseFont]);
    const int target = metrics.horizontalAdvance(u"週間予定"_s);
    const QString padded = form->PadTabCaption(u"メモ"_s);
    const qsizetype front = padded.indexOf(u'メ');
    // What remains after the spaces in front and the two characters of the caption are the spaces
    // behind.
    const qsizetype back = padded.size() - front - 2;
    EXPECT_EQ(padded.trimmed(), u"メモ"_s);
    // The spaces are added in turn, beginning behind the caption: three of them make one in front
    // and two behind.
    EXPECT_TRUE(back == front || back == front + 1) << front << " " << back;
    EXPECT_LE(metrics.horizontalAdvance(padded), target);
    // The padding ends for one of two reasons: eight spaces are reached, or one more would pass
    // the target width.
    EXPECT_TRUE(front + back == 8 || metrics.horizontalAdvance(padded + u' ') > target);
    // A caption already as wide as the target comes back unchanged.
    EXPECT_EQ(form->PadTabCaption(u"週間予定"_s), u"週間予定"_s);
}

TEST_F(WindowTest, RejectedDataFileIsNeverOverwrittenAndItsNotesGoWhereTheUserSays)
{
    // The first line decides: the whole file is rejected although its second line is a proper
    // note.
    const QByteArray foreign("not a data file\r\n0020240101=kept\r\n");
    Folder.Write(u"LV_DATA.TXT"_s, foreign);
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s);
    auto form = Start();
    ASSERT_FALSE(Messages.Messages.isEmpty()); // the first-line warning
    Type(DayMemo(*form, SelectedIndex(*form)), u"x"_s);

    // Declining to save elsewhere, then declining to close: the window stays.
    Messages.Messages.clear();
    Messages.Answers = { false, false };
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // Two questions and no error box, unlike a save that fails: here nothing was attempted on the
    // rejected file.
    ASSERT_EQ(Messages.Messages.size(), 2);
    EXPECT_TRUE(Messages.Messages[0].text.contains(u"上書きしていません"_s));
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), foreign);

    // Agreeing: the notes go to the chosen file, and the next start opens that file.
    const QString chosen = Folder.FilePath(u"notes.txt"_s);
    // The question is answered by the recorder without a window, so the first event loop to run
    // during close() is the file dialog's, and the timer fires inside it. The assertion leaves
    // only this lambda.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(chosen);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Messages.Answers = { true };
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), foreign);
    // Only the note typed in this session goes to the new file; the rejected file's own lines are
    // not carried over.
    EXPECT_EQ(ReadTextLines(chosen).value_or(QStringList()), QStringList { u"0020240228=x"_s });
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("DataFile=" + chosen.toUtf8()));
}

TEST_F(WindowTest, PlacementIsWrittenFromTheNormalWindow)
{
    auto form = Start();
    form->showMaximized();
    // Lets the change of state take effect before it is checked and the window is closed.
    QCoreApplication::processEvents();
    ASSERT_TRUE(form->isMaximized());
    ASSERT_TRUE(form->close());
    // State and size are kept apart: the window is stored as maximised, but with the width it has
    // when normal, so that it can return to that size later.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("WinState=2"));
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("WinWidth=720"));

    // A minimised window is set to normal first, maximised or not.
    auto again = Start();
    // This window starts from the stored WinState=2, so the 0 found at the end can only have been
    // written by this close.
    again->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(again->close());
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("WinState=0"));
}
