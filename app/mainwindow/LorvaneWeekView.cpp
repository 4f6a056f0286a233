// The week view: the selected date and its refresh, the day buttons, the day memos and the
// category tabs.
#include "LorvaneForm.h"

#include "CalendarPainting.h"
#include "InputMethodSwitch.h"
#include "PageControl.h"
#include "PaintBox.h"
#include "Panel.h"
#include "TabControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSplitter>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The text a day memo shows for a category: stored escapes become line breaks. The
// calendar text has real line breaks between its pieces, and the calendar information
// within it may hold stored escapes of its own.
QString MemoTextOf(const DayCell &cell, int category)
{
    if (category == kCalendarCategory) {
        // replace() works in place, so it runs on a copy and the cell keeps its own line breaks.
        QString text = cell.Texts[3];
        return StoredToMemoText(text.replace(u"\r\n"_s, u"\n"_s));
    }
    return StoredToMemoText(cell.Texts[category]);
}

QDate DateOf(const DayCell &cell)
{
    return QDate(cell.Year, cell.Month, cell.Day);
}

} // namespace

int TLorvaneForm::StartWeekIndex() const
{
    // A stored week start outside 1..7 leaves the box without selection; the views then
    // begin their weeks on Sunday.
    return qMax(0, StrWkComboBox->currentIndex());
}

// The result holds pointers to the form's calendar text and Info, so it is meant for use at once
// and must not outlive them.
CalendarTextInputs TLorvaneForm::CalendarInputs() const
{
    return CalendarTextInputs { CalendarText.get(), &Info, KoyomiCheckBox->isChecked() };
}

// Hands the texts of the current tab, with their Dirty flags, to the free function of the same
// name, then clears the flags. The category comes from TabIndex(), so this must run before the tab
// or the selected date changes; otherwise edits would be filed under the wrong category or
// replaced in the cells first.
void TLorvaneForm::CommitWeek()
{
    const int category = MemRzTabControl->TabIndex();
    std::array<WeekCellText, 7> cells;
    for (int i = 0; i < 7; ++i) {
        const DayCell &cell = View.WeekCells()[i];
        // A tab index outside 0..3 has no text in the cell, so an empty string goes along instead
        // of an access past the array.
        cells[i] = WeekCellText { cell.Year, cell.Month, cell.Day,
                                  category >= 0 && category < 4 ? cell.Texts[category] : QString(),
                                  cell.Dirty };
    }
    ::CommitWeek(Store.Entries(), category, cells);
    for (int i = 0; i < 7; ++i)
        View.WeekCell(i).Dirty = false;
}

void TLorvaneForm::GoToDate(TDateTime moment)
{
    // Typed text is still only in the week cells, so it is committed before Select moves to
    // another date.
    CommitWeek();
    View.Select(DateTimeToDate(moment), StartWeekIndex());
    DayChanged(DayRefresh::RepaintAndFocus);
}

// Refreshes the view's cells, reloads the memos if the week was filled anew, and repaints and
// focuses on request. The closing Timer1Timer call passes a null sender, which makes it recompute
// the moon and today's date without waiting for the minute to change.
void TLorvaneForm::DayChanged(DayRefresh refresh)
{
    const bool weekFilled = View.Refresh(
        CellSources { Store.Entries(), CalendarInputs(), Holidays, StartWeekIndex(), CalMoonTime });
    if (weekFilled) {
        const int category = qBound(0, MemRzTabControl->TabIndex(), 3);
        for (int i = 0; i < 7; ++i) {
            // Loading a text would otherwise emit the same change signal as typing.
            const QSignalBlocker blocker(DayMemos[i]);
            DayMemos[i]->setPlainText(MemoTextOf(View.WeekCells()[i], category));
        }
    }

    if (refresh == DayRefresh::RepaintAndFocus) {
        HeaderPaintBox->update();
        CalPaintBox->update();
        WekBtnPaintBox->update();
        const int index = SelectedButtonIndex();
        // In the single-day layout six memos are hidden, and a hidden memo cannot take the focus.
        if (index >= 0 && RzPageControl1->ActivePage() == WeekSheet && DayMemos[index]->isVisible())
            DayMemos[index]->setFocus();
    }
    // The day counts of the status bar follow the selected date at once.
    Timer1Timer(nullptr);
}

// Compares weekdays, which is enough because each occurs once in a week. Returns -1 when no cell
// matches, and callers that index DayMemos with the result must test for that.
int TLorvaneForm::SelectedButtonIndex() const
{
    for (int i = 0; i < 7; ++i) {
        if (View.WeekCells()[i].Weekday == View.Selected().Weekday)
            return i;
    }
    return -1;
}

void TLorvaneForm::PlaceDayMemos()
{
    for (int i = 0; i < 7; ++i) {
        DayMemos[i]->setGeometry(0, i * Metrics.RowHeight, WekMemPanel->width(), Metrics.RowHeight);
        DayMemos[i]->show();
    }
}

// Gives one memo the whole panel and hides the rest. The caller keeps SingleDay in step, since
// this method does not set it.
void TLorvaneForm::ShowSingleDayMemo(int index)
{
    for (int i = 0; i < 7; ++i) {
        if (i == index) {
            DayMemos[i]->setGeometry(WekMemPanel->rect());
            DayMemos[i]->show();
        } else {
            DayMemos[i]->hide();
        }
    }
}

void TLorvaneForm::WekMemPanelResize()
{
    // The other sizes follow from the row height. A panel 350 high gives rows of 50, a date height
    // of 20 and a small height of 12; at 700 the rows are 100 and the limits of 22 and 16 apply.
    Metrics.RowHeight = WekPanel->height() / 7;
    Metrics.DateHeight = qMin(Metrics.RowHeight * 2 / 5, 22);
    Metrics.SmallHeight = qMin(Metrics.RowHeight / 4, 16);
    Metrics.MarkWidth = QFontMetrics(FontAtHeight(Fonts[FontIndex::MarkFont], Metrics.SmallHeight))
                            .horizontalAdvance(u"●"_s);
    // Measured on a sample with two digits and a weekday, plus half the date height, which is the
    // gap WekBtnPaintBoxPaint leaves between number and name.
    Metrics.DateColumnWidth
        = QFontMetrics(FontAtHeight(Fonts[FontIndex::DateFont], Metrics.DateHeight))
              .horizontalAdvance(u"30 土"_s)
        + qMax(4, Metrics.DateHeight / 2);
    // A resize can come before the memos are created; the metrics above are still needed then.
    if (!DayMemos[0])
        return;
    for (int i = 0; i < 7; ++i) {
        QPlainTextEdit *memo = DayMemos[i];
        // isVisibleTo asks whether the memo itself is hidden, so the single memo is recognised
        // even while its page is not showing.
        if (SingleDay && memo->isVisibleTo(WekMemPanel))
            memo->setGeometry(WekMemPanel->rect());
        else
            memo->setGeometry(0, i * Metrics.RowHeight, WekMemPanel->width(), Metrics.RowHeight);
    }
}

void TLorvaneForm::WekSplitterMoved()
{
    // Keeps the navigation panel as wide as the space left of the memos.
    WekNavPanel->setFixedWidth(qMax(0, WekMemPanel->x()));
}

void TLorvaneForm::WekBtnPaintBoxPaint(QPainter &painter)
{
    const int width = WekBtnPaintBox->width();
    const int rowHeight = Metrics.RowHeight;
    const int dateHeight = Metrics.DateHeight;
    const int smallHeight = Metrics.SmallHeight;
    painter.fillRect(WekBtnPaintBox->rect(), Color(ColorIndex::BackGr));
    // A panel less than 7 pixels high gives a row height of 0, and there is nothing to draw in.
    if (rowHeight <= 0)
        return;
    const int start = StartWeekIndex();
    const QFont dateFont = Fonts[FontIndex::DateFont];
    const QFont holidayFont = FontAtHeight(dateFont, smallHeight);
    const QFont markFont = FontAtHeight(Fonts[FontIndex::MarkFont], smallHeight);
    // A long holiday name serves as the measure of the room needed beside the date, whichever name
    // the cell holds.
    const int holidayRoom = QFontMetrics(holidayFont).horizontalAdvance(u"勤労感謝の日"_s);

    for (int i = 0; i < 7; ++i) {
        const DayCell &cell = View.WeekCells()[i];
        const int top = i * rowHeight;
        const QRect row(0, top, width, rowHeight);
        QColor button = Color(ColorIndex::NormalBtn);
        // Today's colour wins over the selected one. For the selected day the day number alone is
        // enough, since seven days in a row do not repeat a number.
        if (cell.Year == Today.Year && cell.Month == Today.Month && cell.Day == Today.Day)
            button = Color(ColorIndex::TodayBtn);
        else if (cell.Day == View.Selected().Day)
            button = Color(ColorIndex::SelectBtn);
        // Weekday 1 takes Week0 and weekday 7 the sixth colour after it; qMax keeps a weekday of 0
        // at Week0.
        const QColor textColour = cell.IsHoliday
            ? Color(ColorIndex::HoliDay)
            : Color(ColorIndex(int(ColorIndex::Week0) + qMax(0, cell.Weekday - 1)));

        const bool selected = MonthGrid::WeekdayOfColumn(i, start) == View.Selected().Weekday;
        QRect box = row;
        int dx = Metrics.DateColumnWidth;
        int dy = 2;
        if (selected) {
            painter.fillRect(row, button);
            DrawRaisedEdge(painter, row);
            dx = Metrics.DateColumnWidth + 2;
            dy = 4;
        } else {
            // An unselected button is inset by 5 pixels on the left and 1 on the other sides.
            // WeekMarkRect repeats the 5 and the dy of 2 or 4, so the two must change together.
            box = row.adjusted(5, 1, -1, -1);
            painter.fillRect(box, button);
        }

        const QFont bigFont = FontAtHeight(dateFont, dateHeight, selected);
        const QFont nameFont = FontAtHeight(dateFont, dateHeight * 4 / 5, selected);
        const QString number = QString::number(cell.Day);
        const QString name = WeekdayName(MonthGrid::WeekdayOfColumn(i, start) - 1);
        const int numberWidth = QFontMetrics(bigFont).horizontalAdvance(number);
        const int nameWidth = QFontMetrics(nameFont).horizontalAdvance(name);
        painter.setPen(textColour);
        painter.setFont(bigFont);
        // Number and name are placed from the right. With dx 60, date height 20, number 22 wide
        // and name 16 wide, the number runs from 12 to 34 and the name from 44 to 60, so one-digit
        // days line up as well.
        TextOut(painter, box.left() + dx - numberWidth - dateHeight / 2 - nameWidth, top + dy,
                number);
        painter.setFont(nameFont);
        // The name has four fifths of the date height; the fifth added on top brings both to the
        // same lower edge.
        TextOut(painter, box.left() + dx - nameWidth, top + dy + dateHeight / 5, name);

        painter.setFont(markFont);
        const int pitch = Metrics.MarkWidth + 2;
        const int markY = top + dy + dateHeight + smallHeight / 2;
        // Only the first three categories have marks; the fourth holds the calendar text.
        for (int j = 0; j < 3; ++j) {
            if (cell.Texts[j].isEmpty())
                continue;
            painter.setPen(Color(ColorIndex(int(ColorIndex::Mark1) + j)));
            TextOut(painter, box.left() + j * pitch + pitch / 2, markY, MarkEdits[j]->text());
        }

        const int moonSize = rowHeight * 4 / 5;
        // The moon needs its own width beside one and a quarter date columns. With a row height of
        // 50 and a column of 60 it is 40 wide, and the paint box must be wider than 40 + 75 = 115.
        const bool drawMoon = moonSize < width - Metrics.DateColumnWidth * 5 / 4;
        const int boxRight = box.right() + 1; // the exclusive right edge the geometry uses
        int used = dx;
        if (drawMoon) {
            DrawMoon(painter, boxRight - moonSize - 4, box.top() + (rowHeight - moonSize) / 2,
                     moonSize, cell.Phase, Color(ColorIndex::Moon), Color(ColorIndex::Shadow),
                     button);
            used = dx + moonSize + 4;
        }

        if (!cell.IsHoliday)
            continue;
        painter.setFont(holidayFont);
        painter.setPen(Color(ColorIndex::HoliDay));
        // With a moon drawn, the name may run over half of it, hence the moonSize / 2 added to the
        // free room.
        const bool besideDate = drawMoon ? boxRight - used + moonSize / 2 > holidayRoom
                                         : boxRight - used > holidayRoom;
        if (besideDate) {
            TextOut(painter, box.left() + dx + 4, top + dy + dateHeight - smallHeight,
                    cell.HolidayName);
        } else {
            // The place under the marks. A row of 50 unselected gives 2 + 20 + 6 + 4 + 12 = 44,
            // leaving 6, less than the 14 needed, so the name is dropped. A row of 100 gives 53,
            // leaving 47, and it is drawn.
            const int below = dy + dateHeight + smallHeight / 2 + smallHeight / 3 + smallHeight;
            if (rowHeight - below > dy + smallHeight)
                TextOut(painter, box.left() + smallHeight, top + below, cell.HolidayName);
        }
    }
}

void TLorvaneForm::WekBtnPaintBoxMouseDown(QMouseEvent *event)
{
    // The grid's menu is the day buttons' menu too: a right click opens it on any button,
    // the selected day's included, after the click has selected its day.
    const bool openMenu
        = event->type() == QEvent::MouseButtonPress && event->button() == Qt::RightButton;
    const QPoint point = event->position().toPoint();
    const int rowHeight = Metrics.RowHeight;
    // Dividing the height by 7 can leave up to 6 pixels below the last row; a click there would
    // give row 7, past the week's cells.
    if (rowHeight <= 0 || point.x() < 0 || point.x() >= WekBtnPaintBox->width() || point.y() < 0
        || point.y() >= 7 * rowHeight)
        return;
    const int i = point.y() / rowHeight;
    const DayCell &cell = View.WeekCells()[i];
    if (cell.Day == View.Selected().Day) {
        if (event->button() == Qt::LeftButton) {
            if (!SingleDay) {
                ShowSingleDayMemo(i);
                SingleDay = true;
            } else {
                PlaceDayMemos();
                SingleDay = false;
            }
        }
    } else {
        // The new day's memo is shown before GoToDate, because DayChanged gives the focus only to
        // a visible memo.
        if (SingleDay)
            ShowSingleDayMemo(i);
        GoToDate(DateToDateTime(DateOf(cell)));
    }
    if (openMenu)
        CalPopupMenu->popup(event->globalPosition().toPoint());
}

// The area of one mark as WekBtnPaintBoxPaint places it, so that typing repaints the mark and not
// the whole column.
QRect TLorvaneForm::WeekMarkRect(int index, int category) const
{
    const bool selected = index == SelectedButtonIndex();
    const int pitch = Metrics.MarkWidth + 2;
    const int dy = selected ? 4 : 2;
    // Wide enough for a two-character mark.
    return QRect(category * pitch + pitch / 2 + (selected ? 0 : 5),
                 index * Metrics.RowHeight + dy + Metrics.DateHeight + Metrics.SmallHeight / 2,
                 2 * pitch + 2, Metrics.SmallHeight + 2);
}

void TLorvaneForm::WekMemoChange(QPlainTextEdit *memo)
{
    // Only the memo being typed in counts; a change of text in one without focus is not an edit.
    if (!memo->hasFocus())
        return;
    const int i = memo->property("Tag").toInt();
    const int category = MemRzTabControl->TabIndex();
    if (category < 0 || category >= kCalendarCategory)
        return;
    DayCell &cell = View.WeekCell(i);
    // The text goes to the cell here and reaches the store with the next CommitWeek.
    cell.Texts[category] = MemoTextToStored(memo->toPlainText());
    cell.Dirty = true;
    WekBtnPaintBox->update(WeekMarkRect(i, category));
    // The month grid shows the selected month, so a day of the week that belongs to a neighbouring
    // month has no mark to repaint there. Before the grid has a cell size there is nothing to
    // compute.
    if (cell.Year == View.Selected().Year && cell.Month == View.Selected().Month && CellWidth > 0) {
        const MonthGrid grid(WeekdayOfDate(cell.Year, cell.Month, 1),
                             MonthDays(cell.Year, cell.Month), StartWeekIndex());
        const int k = grid.CellOfDay(cell.Day);
        CalPaintBox->update(QRect(MonthGrid::ColumnOfCell(k) * CellWidth,
                                  MonthGrid::RowOfCell(k) * CellHeight + 4 * DateFontHeight / 3,
                                  CellWidth, 4 * MarkFontHeight / 3 + 2));
    }
    // Set with the typing itself, while the new text is still waiting in the cell.
    Store.SetEntriesModified(true);
}

// The framework acts on the focused input context, which is this memo's by now. Opening an
// open input method changes nothing, so no question comes first.
void TLorvaneForm::WekMemoEnter(QPlainTextEdit *memo)
{
    // An option that is greyed counts as off, even if its stored value is checked. WekMemoExit
    // makes the same tests.
    if (memo->isReadOnly() || !IMECheckBox->isChecked() || !IMECheckBox->isEnabled())
        return;
    ImeSwitch.SetOpen(true);
}

void TLorvaneForm::WekMemoExit(QPlainTextEdit *memo)
{
    if (memo->isReadOnly() || !IMECheckBox->isChecked() || !IMECheckBox->isEnabled())
        return;
    ImeSwitch.SetOpen(false);
}

// Without a framework that can be switched the option cannot work: it keeps its stored
// value but is greyed, and its tooltip says why.
void TLorvaneForm::SetUpInputMethodOption()
{
    const QString reason = ImeSwitch.UnavailableReason();
    IMECheckBox->setEnabled(reason.isEmpty());
    IMECheckBox->setToolTip(reason);
}

void TLorvaneForm::MemRzTabControlChanging(int, bool *)
{
    // CommitWeek files the texts under TabIndex(), so it has to see the old tab here.
    CommitWeek();
}

void TLorvaneForm::MemRzTabControlChange()
{
    CommitWeek();
    const int category = qBound(0, MemRzTabControl->TabIndex(), 3);
    // Background and text colours lie two apart in the index, so category 2 is 4 places after the
    // first.
    const QColor background = Color(ColorIndex(int(ColorIndex::MemoBg1) + 2 * category));
    const QColor text = Color(ColorIndex(int(ColorIndex::MemoFg1) + 2 * category));
    for (int i = 0; i < 7; ++i) {
        QPlainTextEdit *memo = DayMemos[i];
        {
            const QSignalBlocker blocker(memo);
            memo->setPlainText(MemoTextOf(View.WeekCells()[i], category));
        }
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, text);
        memo->setPalette(palette);
        memo->setReadOnly(category == kCalendarCategory);
        // The memos were just loaded from the cells, so nothing is waiting to be committed.
        View.WeekCell(i).Dirty = false;
    }
}

void TLorvaneForm::ChgMemoActionExecute(QAction *action)
{
    // Runs while the old tab is still current. The later call of MemRzTabControlChange reloads the
    // memos and colours for the new one, even if the index stayed the same.
    CommitWeek();
    RzPageControl1->SetActivePage(WeekSheet);
    MemRzTabControl->SetTabIndex(action->property("Tag").toInt());
    MemRzTabControlChange();
}

void TLorvaneForm::ChgTabActionExecute(QAction *action)
{
    // The page of each tab-changing action's Tag.
    const std::pair<int, QWidget *> pages[]
        = { { 0, WeekSheet },      { 10, MemoSheets[0] }, { 11, MemoSheets[1] },
            { 12, MemoSheets[2] }, { 20, FindSheet },     { 30, OptSheet } };
    const int tag = action->property("Tag").toInt();
    const auto found = std::find_if(std::begin(pages), std::end(pages),
                                    [tag](const auto &entry) { return entry.first == tag; });
    if (found == std::end(pages))
        return;
    QWidget *page = found->second;
    // A page whose tab is hidden is not opened; a Tag missing from the table is ignored above.
    if (RzPageControl1->IsTabVisible(RzPageControl1->IndexOf(page)))
        RzPageControl1->SetActivePage(page);
}

void TLorvaneForm::RzPageControl1Changing(int, bool *)
{
    CommitWeek();
}

void TLorvaneForm::RzPageControl1Change()
{
    const int index = SelectedButtonIndex();
    if (index >= 0 && RzPageControl1->ActivePage() == WeekSheet && DayMemos[index]->isVisible())
        DayMemos[index]->setFocus();
}

void TLorvaneForm::TabStrEditChange(QLineEdit *edit)
{
    const int tab = edit->property("Tag").toInt();
    if (tab < 0 || tab > 3)
        return;
    // TabStr keeps the text as typed; the padding goes only into the caption.
    TabStr[tab] = edit->text();
    MemRzTabControl->SetTabCaption(tab, PadTabCaption(TabStr[tab]));
}
