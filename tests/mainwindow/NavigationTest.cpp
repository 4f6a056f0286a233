// Moving the selected date, the two pop-up menus, the status bar with its clock, and the
// option widgets that steer them, driven through the real window.
#include "FindControl.h"
#include "WindowFixture.h"

#include "GradientStatusBar.h"
#include "PageControl.h"
#include "PaintBox.h"
#include "StatusPane.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// One tick of the clock, as its timer gives it.
void Tick(QTimer *timer)
{
    // Emits the signal directly on the GUI thread, so the connected handlers have run by the time
    // this returns. No real time has to pass, and the timer's own schedule is left alone.
    QMetaObject::invokeMethod(timer, "timeout");
}

QDate SelectedQDate(const TLorvaneForm &form)
{
    const CalendarDate &date = form.SelectedDate();
    return QDate(date.Year, date.Month, date.Day);
}

// Looks up by object name rather than caption, because the captions carry dates that change with
// the selection. The result is null when the menu has no such child, and callers use it unchecked.
QAction *Item(const QMenu *menu, const QString &name)
{
    return menu->findChild<QAction *>(name);
}

// Answers the next date input box with the text, or cancels it; records what it asked.
struct InputBoxAnswer
{
    // Both fields are filled only once a box has really come up, so they also show that the box
    // was opened.
    QString Title;
    QString Prompt;
};

// Call this before triggering the action. The box blocks its opener, so the zero timer fires
// inside the box's own event loop and answers it there. The text is copied into the lambda, but
// seen is held by reference and must outlive the answer.
void AnswerNextInputBox(InputBoxAnswer &seen, const QString &text, bool accept = true)
{
    QTimer::singleShot(0, [&seen, text, accept] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // ASSERT leaves only the lambda here. The test records a failure and then carries on in
        // the caller.
        ASSERT_NE(dialog, nullptr);
        seen = { dialog->windowTitle(), dialog->labelText() };
        // The text is set on the cancelling path too, so a cancelled box holds a usable date that
        // the window has to ignore.
        dialog->setTextValue(text);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// The menu has to open without blocking, since callers inspect it after this returns. Pending
// events are run first so that its visible state is settled.
void RightClick(QWidget *widget, QPoint position)
{
    QTest::mouseClick(widget, Qt::RightButton, {}, position);
    QCoreApplication::processEvents();
}

// Centre of a day's cell in the month grid.
QPoint MonthCellCentre(const TLorvaneForm &form, int day)
{
    // The grid is 7 columns by 6 rows. The integer division drops leftover pixels, which does not
    // matter when aiming at a cell's centre.
    const int cellWidth = FindControl<PaintBox>(form, u"CalPaintBox"_s)->width() / 7;
    const int cellHeight = FindControl<PaintBox>(form, u"CalPaintBox"_s)->height() / 6;
    // Only the day number is compared, not the month, and the first match wins. The callers pass
    // 14 and 20, which lie in the middle of a month.
    for (int k = 0; k < MonthGrid::kCells; ++k) {
        if (form.MonthCells()[k].Day == day)
            return MonthGrid::FullCellRect(k, cellWidth, cellHeight).center();
    }
    // With no matching cell this is the point (0, 0), so the click would land in the grid's top
    // left corner.
    return {};
}

// Sends real key strokes, so the edit's handlers run after every change and not just once.
// Replacing "16" with "30" passes through an empty edit, then "3", then "30". An empty text stops
// after the Backspace and leaves the edit empty.
void TypeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(WindowTest, MoveButtonsStepFromTheSelectedDate)
{
    WriteSettings(u"[Test]\r\nDebugTime=2024/02/29 10:00:00\r\n"_s);
    auto form = Start();
    ASSERT_EQ(SelectedQDate(*form), QDate(2024, 2, 29));
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane2"_s)->Caption(), u" 本日"_s);

    // The steps form a chain: each starts from the date the previous one left, so reordering or
    // removing one changes those after it. Day counts are always measured from the fixed today, 29
    // February 2024. The month buttons do not keep the day: back from 28 February 2025 gives 31
    // January, and forward from there gives 1 February.
    struct Step
    {
        const char *Control; // a button, or an action without one
        QDate Expected;
        const char16_t *DayCount;
    };
    // clang-format off
    const Step steps[] = {
        {"NxtYearBtn", QDate(2025, 2, 28), u"365日後"}, // 29 February to the 28th, no error
        {"BefMonBtn", QDate(2025, 1, 31), u"337日後"},
        {"NxtMonBtn", QDate(2025, 2, 1), u"338日後"},
        {"BefYearBtn", QDate(2024, 2, 1), u"28日前"},
        {"TodayBtn", QDate(2024, 2, 29), u" 本日"}, // the fixed test moment's date
        {"NxtWekBtn", QDate(2024, 3, 7), u"7日後"},
        {"BefWekBtn", QDate(2024, 2, 29), u" 本日"},
        {"BefYearBtn", QDate(2023, 2, 28), u"366日前"},
        {"NxtDayAction", QDate(2023, 3, 1), u"365日前"},
        {"BefDayAction", QDate(2023, 2, 28), u"366日前"},
        {"NxtMonBtn", QDate(2023, 3, 1), u"365日前"},
        {"TodayBtn2", QDate(2024, 2, 29), u" 本日"},
    };
    // clang-format on
    for (const Step &step : steps) {
        const QString name = QString::fromLatin1(step.Control);
        // A name that belongs to an action finds no tool button, and this null result selects the
        // trigger below.
        if (auto *button = form->findChild<QToolButton *>(name))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            form->findChild<QAction *>(name)->trigger();
        EXPECT_EQ(SelectedQDate(*form), step.Expected) << step.Control;
        EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane2"_s)->Caption(),
                  QString::fromUtf16(step.DayCount))
            << step.Control;
    }
    // Checked once for the whole chain, so an error box raised by any step, such as a year step
    // from 29 February, fails here.
    EXPECT_TRUE(Messages.Messages.isEmpty()) << Messages.Messages.value(0).text.toStdString();
}

TEST_F(WindowTest, HeaderMenuInFebruary2025ListsTheMonthsAndTheInputBox)
{
    WriteSettings(u"[Test]\r\nDebugTime=2025/02/10 10:00:00\r\n"_s);
    auto form = Start();
    QMenu *menu = FindControl<QMenu>(*form, u"JumpPopupMenu"_s);
    RightClick(FindControl<PaintBox>(*form, u"HeaderPaintBox"_s), QPoint(20, 20));
    ASSERT_TRUE(menu->isVisible());

    const QList<QAction *> items = menu->actions();
    // 6 earlier months, a separator, 12 later months, a separator, the date item, a separator and
    // two output items make 24. The fixed indexes used below rely on this layout. The shown month
    // itself is not listed; the separator at index 6 stands in its place.
    ASSERT_EQ(items.size(), 24);
    QStringList captions;
    for (QAction *item : items)
        captions.append(item->isSeparator() ? u"-"_s : item->text());
    // clang-format off
    const QStringList expected{
        u"2024/08"_s, u"2024/09"_s, u"2024/10"_s, u"2024/11"_s, u"2024/12"_s, u"2025/01"_s,
        u"-"_s,
        u"2025/03"_s, u"2025/04"_s, u"2025/05"_s, u"2025/06"_s, u"2025/07"_s, u"2025/08"_s,
        u"2025/09"_s, u"2025/10"_s, u"2025/11"_s, u"2025/12"_s, u"2026/01"_s, u"2026/02"_s,
        u"-"_s, u"指定した日付へ(&J) ..."_s, u"-"_s, u"印刷(&P) ..."_s, u"PDFに保存(&S)..."_s};
    // clang-format on
    EXPECT_EQ(captions, expected);

    // A month item leads to the first of its month. Triggering the action from code does not close
    // the popup, so it is hidden by hand before the next right click.
    items[0]->trigger();
    menu->hide();
    EXPECT_EQ(SelectedQDate(*form), QDate(2024, 8, 1));
    // Opened again, the list follows the new month.
    RightClick(FindControl<PaintBox>(*form, u"HeaderPaintBox"_s), QPoint(20, 20));
    // The actions fetched at the first opening are read again, so the menu must retitle its items
    // and not recreate them. Around August 2024, index 5 is the month before and index 7 the month
    // after.
    EXPECT_EQ(items[5]->text(), u"2024/07"_s);
    EXPECT_EQ(items[7]->text(), u"2024/09"_s);

    // The last item runs the date input box.
    InputBoxAnswer seen;
    // A date without a day is taken as the first of the month, so "2030/3" becomes 1 March 2030.
    // The answer has to be queued before the trigger, which returns only after the box has closed.
    AnswerNextInputBox(seen, u"2030/3"_s);
    items[20]->trigger();
    menu->hide();
    EXPECT_EQ(seen.Title, u"指定した日付へ"_s);
    EXPECT_EQ(seen.Prompt, u"日付を入力してください"_s);
    EXPECT_EQ(SelectedQDate(*form), QDate(2030, 3, 1));

    QAction *input = form->findChild<QAction *>(u"InpDateAction"_s);
    // 30 February does not exist: the box is accepted, one error message appears and the selection
    // stays at 1 March 2030.
    AnswerNextInputBox(seen, u"2025/2/30"_s);
    input->trigger();
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"不正な日付です"_s);
    EXPECT_EQ(Messages.Messages[0].caption, u"エラー"_s);
    EXPECT_EQ(SelectedQDate(*form), QDate(2030, 3, 1));

    AnswerNextInputBox(seen, u"99/12/31"_s, false); // cancelled: nothing happens
    input->trigger();
    AnswerNextInputBox(seen, QString()); // empty: nothing happens either
    input->trigger();
    EXPECT_EQ(SelectedQDate(*form), QDate(2030, 3, 1));
    // Still the single message from the impossible date, so neither the cancelled nor the empty
    // box added one.
    EXPECT_EQ(Messages.Messages.size(), 1);
}

TEST_F(WindowTest, GridMenuOnAFullMoonDayOffersNextMonthsFullMoon)
{
    // 14 March 2025 is a full moon; the first count date lies 10 days ahead of today,
    // the second on today itself.
    WriteSettings(u"[Option]\r\nCountDate=2025/03/24\r\nCountDate2=2025/03/14\r\n"
                  u"[Test]\r\nDebugTime=2025/03/14 10:00:00\r\n"_s);
    auto form = Start();
    QMenu *menu = FindControl<QMenu>(*form, u"CalPopupMenu"_s);
    // A right click on the selected day itself opens the menu as well.
    RightClick(FindControl<PaintBox>(*form, u"CalPaintBox"_s), MonthCellCentre(*form, 14));
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 3, 14));
    // The search starts after the selected day's own full moon, giving 13 April and not 14 March.
    // Start and end of the caption are checked separately, which leaves the hour between them
    // open.
    EXPECT_TRUE(Item(menu, u"NxtFulMonItem"_s)->text().startsWith(u"次の満月(&F) 25/04/13 "_s))
        << Item(menu, u"NxtFulMonItem"_s)->text().toStdString();
    EXPECT_TRUE(Item(menu, u"NxtFulMonItem"_s)->text().endsWith(u" 時"_s));
    EXPECT_TRUE(Item(menu, u"NxtNewMonItem"_s)->text().startsWith(u"次の新月(&N) 25/03/29 "_s));
    EXPECT_EQ(FindControl<QAction>(*form, u"MovCntDay1Item"_s)->text(), u"25/03/24  10日後"_s);
    EXPECT_TRUE(FindControl<QAction>(*form, u"MovCntDay1Item"_s)->isVisible());
    EXPECT_FALSE(
        FindControl<QAction>(*form, u"MovCntDay2Item"_s)->isVisible()); // on the reference day
    EXPECT_FALSE(Item(menu, u"TodayItem"_s)->isVisible()); // already on today

    Item(menu, u"NxtFulMonItem"_s)->trigger();
    menu->hide();
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 4, 13));

    // Away from today, the today item shows, and a click on another day opens the menu
    // after selecting it.
    RightClick(FindControl<PaintBox>(*form, u"CalPaintBox"_s), MonthCellCentre(*form, 20));
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 4, 20));
    EXPECT_TRUE(Item(menu, u"TodayItem"_s)->isVisible());
    EXPECT_EQ(Item(menu, u"TodayItem"_s)->text(), u"25/03/14  本日"_s);
    FindControl<QAction>(*form, u"MovCntDay1Item"_s)->trigger();
    menu->hide();
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 3, 24));
    // The menu has not been opened again since 20 April was selected, yet the item leads to 29
    // March, the first new moon after 24 March. Its target must therefore follow each change of
    // the selection, not just the opening of the menu.
    Item(menu, u"NxtNewMonItem"_s)->trigger();
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 3, 29));
    Item(menu, u"TodayItem"_s)->trigger();
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 3, 14));

    // The week buttons carry the same menu, on the selected day's button too.
    const int rowHeight = FindControl<QWidget>(*form, u"WekPanel"_s)->height() / 7;
    for (int row = 0; row < 7; ++row) {
        // The days of one week differ, so at most one row is clicked. The menu was hidden above;
        // if no row matched, the visibility check after the loop would fail.
        if (form->WeekCells()[row].Day == 14)
            RightClick(FindControl<PaintBox>(*form, u"WekBtnPaintBox"_s),
                       QPoint(10, row * rowHeight + rowHeight / 2));
    }
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

TEST_F(WindowTest, CountDatesTypedOnTheOptionsPageDriveTheStatusBar)
{
    WriteSettings(u"[Test]\r\nDebugTime=2025/02/19 10:00:00\r\n"_s);
    auto form = Start();
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(), QString());
    // Both the outer page and the inner tab have to be showing, since an edit on a hidden page
    // cannot take the keyboard focus yet.
    FindControl<PageControl>(*form, u"RzPageControl1"_s)
        ->SetActivePage(FindControl<QWidget>(*form, u"OptSheet"_s));
    FindControl<PageControl>(*form, u"RzPageControl2"_s)
        ->SetActivePage(form->findChild<QWidget *>(u"Opt5TabSheet"_s));
    QCoreApplication::processEvents();

    TypeInto(FindControl<QLineEdit>(*form, u"CntYear1Edit"_s), u"25"_s); // two digits: 2025
    TypeInto(FindControl<QLineEdit>(*form, u"CntMon1Edit"_s), u"3"_s);
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              QString()); // the day is still missing
    // The third part completes the date, and the pane reacts without any confirmation: 19 February
    // to 1 March 2025 is 10 days.
    TypeInto(FindControl<QLineEdit>(*form, u"CntDay1Edit"_s), u"1"_s);
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/03/01> まで10日"_s);
    // The grid menu has not been opened in this test, and the caption is the bare date, without
    // the day count seen in the grid menu test.
    EXPECT_EQ(FindControl<QAction>(*form, u"MovCntDay1Item"_s)->text(), u"25/03/01"_s);
    // The action carries its target as a whole day number in the Tag property.
    EXPECT_EQ(form->findChild<QAction *>(u"CntDay1Action"_s)->property("Tag").toInt(),
              WholeDays(*EncodeDate(2025, 3, 1)));

    TypeInto(FindControl<QLineEdit>(*form, u"CntYear2Edit"_s), u"2025"_s);
    TypeInto(FindControl<QLineEdit>(*form, u"CntMon2Edit"_s), u"2"_s);
    TypeInto(FindControl<QLineEdit>(*form, u"CntDay2Edit"_s), u"16"_s);
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/03/01> まで10日   <25/02/16> から3日"_s);

    // An impossible date is reported and leaves the target as it was.
    TypeInto(FindControl<QLineEdit>(*form, u"CntDay2Edit"_s), u"30"_s); // 3 is fine, 30 is not
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"日付に変換できない値が渡されました"_s);
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/03/01> まで10日   <25/02/03> から16日"_s);
    TypeInto(FindControl<QLineEdit>(*form, u"CntDay2Edit"_s), u"16"_s);

    // Counting from the selected date instead of today.
    form->findChild<QAction *>(u"NxtDayAction"_s)->trigger();
    // The selection is now 20 February, but the counts still run from today, the 19th. Ticking the
    // box shifts both by one day: 10 becomes 9 and 3 becomes 4.
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/03/01> まで10日   <25/02/16> から3日"_s);
    FindControl<QCheckBox>(*form, u"CntCurPosCheckBox"_s)->click();
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/03/01> まで9日   <25/02/16> から4日"_s);

    // A double click on a target's date goes there.
    const QString caption = FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption();
    const QFontMetrics metrics(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->font());
    const qsizetype at = caption.indexOf(u"<25/02/16>"_s);
    // The width of the text before the second date plus half the date's own width aims at the
    // middle of that date. The pane's own font is needed for the measurement to match what is
    // drawn.
    const int x = metrics.horizontalAdvance(caption.left(at)) + 6
        + metrics.horizontalAdvance(u"<25/02/16>"_s) / 2;
    QTest::mouseDClick(FindControl<StatusPane>(*form, u"RzStatusPane3"_s), Qt::LeftButton, {},
                       QPoint(x, FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->height() / 2));
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 2, 16));
    // Close to the left edge the click falls on the first date in the caption.
    QTest::mouseDClick(FindControl<StatusPane>(*form, u"RzStatusPane3"_s), Qt::LeftButton, {},
                       QPoint(3, FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->height() / 2));
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 3, 1));

    // Emptying an edit unsets its target; its action then goes nowhere.
    TypeInto(FindControl<QLineEdit>(*form, u"CntYear2Edit"_s), QString());
    // The double click selected 1 March and counting runs from the selection, so the first target
    // is zero days away and gets the wording for the day itself. The second has vanished with its
    // year.
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/03/01>  当日!"_s);
    form->findChild<QAction *>(u"CntDay2Action"_s)->trigger();
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 3, 1));

    // The moon hour and the week start take effect at once.
    FindControl<QComboBox>(*form, u"MonTimComboBox"_s)->setCurrentIndex(6);
    EXPECT_EQ(form->MoonTimeHour(), 6);
    FindControl<QComboBox>(*form, u"StrWkComboBox"_s)
        ->setCurrentIndex(1); // Monday: 1 March 2025, a Saturday, moves left
    // With weeks starting on Sunday this Saturday would be in cell 6; starting on Monday puts it
    // in cell 5.
    EXPECT_EQ(form->MonthCells()[5].Day, 1);

    ASSERT_TRUE(form->close());
    // Read after the close, when the options are expected on disk. The emptied target is stored as
    // an empty value, and week start index 1 is stored as 2, one above the combo box index.
    const QByteArray settings = Folder.Read(u"Lorvane.INI"_s);
    EXPECT_TRUE(settings.contains("CountDate=2025/03/01\r\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("CountDate2=\r\n"));
    EXPECT_TRUE(settings.contains("CountCurPos=1"));
    EXPECT_TRUE(settings.contains("CalMoonTime=6"));
    EXPECT_TRUE(settings.contains("WeekStart=2"));
}

TEST_F(WindowTest, TheClockMovesTodayAtTheChangeOfDay)
{
    WriteSettings(u"[Option]\r\nCountDate=2025/02/25\r\n"
                  u"[Test]\r\nDebugTime=2025/02/19 23:59:00\r\n"_s);
    auto form = Start();
    EXPECT_TRUE(FindControl<QTimer>(*form, u"Timer1"_s)->isActive());
    EXPECT_TRUE(FindControl<StatusPane>(*form, u"RzStatusPane1"_s)
                    ->Caption()
                    .startsWith(u"23:59  月齢 "_s));
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane2"_s)->Caption(), u" 本日"_s);
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/02/25> まで6日"_s);
    // The moment stored with the moon phase serves as a marker: it changes only when the phase is
    // computed again.
    const TDateTime moonMoment = form->CurrentMoonPhase().Moment;

    // Another tick in the same minute leaves the moon as it was.
    SetTestMoment(*EncodeDateTime(2025, 2, 19, 23, 59, 40));
    Tick(FindControl<QTimer>(*form, u"Timer1"_s));
    EXPECT_EQ(form->CurrentMoonPhase().Moment, moonMoment);

    // Five seconds past midnight changes both the minute and the day, so this one tick has to
    // renew the moon, today's date and all three panes.
    const TDateTime midnight = *EncodeDateTime(2025, 2, 20, 0, 0, 5);
    SetTestMoment(midnight);
    Tick(FindControl<QTimer>(*form, u"Timer1"_s));
    EXPECT_EQ(form->CurrentMoonPhase().Moment, midnight);
    EXPECT_EQ(QDate(form->TodayDate().Year, form->TodayDate().Month, form->TodayDate().Day),
              QDate(2025, 2, 20));
    // Only today moves on; the user's selection stays on the 19th. It thereby becomes one day ago,
    // and the count to 25 February, still taken from today, drops from 6 to 5.
    EXPECT_EQ(SelectedQDate(*form), QDate(2025, 2, 19));
    EXPECT_TRUE(FindControl<StatusPane>(*form, u"RzStatusPane1"_s)
                    ->Caption()
                    .startsWith(u"00:00  月齢 "_s));
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane2"_s)->Caption(), u"1日前"_s);
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane3"_s)->Caption(),
              u"<25/02/25> まで5日"_s);

    // A change of the selected date recomputes the moon at once, in the same minute too.
    SetTestMoment(midnight + 20.0 / 86400);
    form->findChild<QAction *>(u"TodayAction"_s)->trigger();
    EXPECT_EQ(form->CurrentMoonPhase().Moment, midnight + 20.0 / 86400);
    EXPECT_EQ(FindControl<StatusPane>(*form, u"RzStatusPane2"_s)->Caption(), u" 本日"_s);

    ASSERT_TRUE(form->close());
    // The form object is still held after its close, so its timer can be queried; closing must
    // have stopped it.
    EXPECT_FALSE(FindControl<QTimer>(*form, u"Timer1"_s)->isActive());
}
