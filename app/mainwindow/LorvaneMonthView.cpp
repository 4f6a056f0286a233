// The month calendar: header with year, month and weekday names, and the 6 × 7 day grid.
#include "LorvaneForm.h"

#include "ActionTable.h"
#include "CalendarPainting.h"
#include "PaintBox.h"
#include "Panel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Paints the month calendar and turns clicks on it into date changes. CalPanelResize derives the
// cell and font sizes from the paint boxes, and both painters and the mouse handler work from
// these shared values, so it has to run after every size change and before the first paint. The
// dates and texts come from View and the colours from Colors; painting changes neither. A click
// ends in GoToDate or in one of the month actions, and a right click then opens the grid's menu
// for the day reached.
QFont TLorvaneForm::FontAtHeight(const QFont &font, int pixelHeight, bool bold) const
{
    // Heights are those of the character cell (ascent plus descent), as the views measure.
    QFont scaled(font);
    scaled.setBold(bold);
    // The font is measured at 100 pixels to keep rounding errors small. If its cell is 125 high
    // there, the ratio is 1.25, and a wanted height of 40 gives a pixel size of 32.
    scaled.setPixelSize(100);
    const qreal cellPerPixel = QFontMetricsF(scaled).height() / 100.0;
    // A pixel size must be above zero, so a height of 0 from a tiny cell is raised to 1.
    scaled.setPixelSize(qMax(1, qRound(qMax(1, pixelHeight) / cellPerPixel)));
    return scaled;
}

QColor TLorvaneForm::Color(ColorIndex index) const
{
    return Colors.Paint(index);
}

void TLorvaneForm::CalPanelResize()
{
    HeaderPaintBox->setFixedHeight(HeaderPaintBox->width() / 4);
    // Integer division leaves spare pixels at the right and bottom edges. A box of 215 by 185
    // gives cells of 30 by 30, a DateFontHeight of 15 and a MarkFontHeight of 7.
    CellWidth = CalPaintBox->width() / 7;
    CellHeight = CalPaintBox->height() / 6;
    DateFontHeight = CellWidth / 2;
    MarkFontHeight = CellWidth / 4;
    // The button is hidden when it would reach the previous-year button in a narrow header.
    HelpButton->setVisible(HelpButton->x() + HelpButton->width() < BefYearBtn->x());
}

// Draws the date centred in width, with large numbers and small labels. A day of 0 leaves out day
// and weekday; a weekday of 0 leaves out just the weekday, which otherwise runs from 1 to 7.
void TLorvaneForm::DrawDateCaption(QPainter &painter, int width, int top, int weekday, int day,
                                   int month, int year, int smallHeight, int bigHeight) const
{
    QStringList pieces { u"%1"_s.arg(year, 4), u"年 "_s, u"%1"_s.arg(month, 2), u"月"_s };
    if (day > 0) {
        pieces << u"%1"_s.arg(day, 2) << u"日"_s;
        if (weekday > 0)
            pieces << u" (%1)"_s.arg(WeekdayName(weekday - 1));
    }
    const QFont base = painter.font();
    const QFont bigFont = FontAtHeight(base, bigHeight, base.bold());
    const QFont smallFont = FontAtHeight(base, smallHeight, base.bold());
    // Pieces 0, 2 and 4 are the numbers. Piece 6, the weekday, is even as well but is drawn small.
    const auto fontOf
        = [&](qsizetype piece) { return piece % 2 == 0 && piece < 6 ? bigFont : smallFont; };

    int total = 0;
    QList<int> advances;
    for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
        // The 2 pixels of spacing are part of each advance, so the total used for centring matches
        // the steps taken while drawing.
        advances.append(QFontMetrics(fontOf(piece)).horizontalAdvance(pieces[piece]) + 2);
        total += advances.last();
    }
    const QColor textColour = painter.pen().color();
    int x = (width - total) / 2;
    for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
        const bool isNumber = piece % 2 == 0 && piece < 6;
        painter.setFont(fontOf(piece));
        // This piece exists only when both day and weekday are above 0, so the lookup gets a full
        // date and the colour index starts at Week0.
        if (piece == 6) {
            const bool holiday = LookupHoliday(Holidays, year, month, day);
            painter.setPen(holiday ? Color(ColorIndex::HoliDay)
                                   : Color(ColorIndex(int(ColorIndex::Week0) + weekday - 1)));
        } else {
            painter.setPen(textColour);
        }
        // Small pieces start lower so that the bottoms line up: with heights of 30 and 20 they
        // move down by 10.
        TextOut(painter, x, isNumber ? top : top + bigHeight - smallHeight, pieces[piece]);
        x += advances[piece];
    }
    painter.setFont(base);
    painter.setPen(textColour);
}

void TLorvaneForm::HeaderPaintBoxPaint(QPainter &painter)
{
    const int width = HeaderPaintBox->width();
    const int height = HeaderPaintBox->height();
    painter.fillRect(HeaderPaintBox->rect(), Color(ColorIndex::BackGr));

    QFont captionFont = Fonts[FontIndex::BaseFont];
    captionFont.setBold(true);
    painter.setFont(captionFont);
    painter.setPen(Color(ColorIndex::ForeGr));
    DrawDateCaption(painter, width, height / 8, 0, 0, View.Selected().Month, View.Selected().Year,
                    CellWidth / 2, 2 * CellWidth / 3);

    painter.setFont(FontAtHeight(Fonts[FontIndex::DateFont], CellWidth / 2));
    const QFontMetrics metrics = painter.fontMetrics();
    const int y = height - CellWidth / 2 - 4;
    // Both corner points belong to the rectangle. With a CellWidth of 30 the first box covers x 1
    // to 28 and the next 31 to 58, leaving two pixels between them.
    QRect box(QPoint(1, y), QPoint(CellWidth - 2, height - 2));
    int widest = 0;
    for (int k = 0; k < 7; ++k)
        widest = qMax(widest, metrics.horizontalAdvance(WeekdayName(k)));
    int x = (CellWidth - widest) / 2;
    const int start = StartWeekIndex();
    for (int j = 0; j < 7; ++j) {
        painter.fillRect(box, Color(ColorIndex::WeekBg));
        // WeekdayOfColumn counts from 1, while the names and the colours after Week0 count from 0.
        const int k = MonthGrid::WeekdayOfColumn(j, start) - 1;
        painter.setPen(Color(ColorIndex(int(ColorIndex::Week0) + k)));
        TextOut(painter, x, y, WeekdayName(k));
        x += CellWidth;
        box.translate(CellWidth, 0);
    }
}

void TLorvaneForm::CalPaintBoxPaint(QPainter &painter)
{
    painter.fillRect(CalPaintBox->rect(), Color(ColorIndex::BackGr));
    if (CellWidth <= 0 || CellHeight <= 0)
        return;
    const std::array<QString, 3> marks { MarkEdits[0]->text(), MarkEdits[1]->text(),
                                         MarkEdits[2]->text() };
    const QFont dateFont = FontAtHeight(Fonts[FontIndex::DateFont], DateFontHeight);
    const QFont selectedDateFont = FontAtHeight(Fonts[FontIndex::DateFont], DateFontHeight, true);
    const QFont markFont = FontAtHeight(Fonts[FontIndex::MarkFont], MarkFontHeight);
    const int markAdvance = QFontMetrics(markFont).horizontalAdvance(u"●"_s) + 1;
    const int moonSize = 3 * CellWidth / 4;
    // Moons are drawn only if they fit below date and marks. With a CellWidth of 40 the moon takes
    // 30 and the text 4 * (20 + 10) / 3 = 40, so CellHeight must be at least 71.
    const bool drawMoons = moonSize < CellHeight - 4 * (DateFontHeight + MarkFontHeight) / 3;

    for (int i = 0; i < MonthGrid::kCells; ++i) {
        const int row = MonthGrid::RowOfCell(i);
        const int column = MonthGrid::ColumnOfCell(i);
        const QRect box = MonthGrid::PaintedCellRect(i, CellWidth, CellHeight);
        const DayCell &cell = View.MonthCells()[i];
        if (cell.Day == 0) {
            painter.fillRect(box, Color(ColorIndex::BlankBtn));
            continue;
        }
        const bool selected = cell.Day == View.Selected().Day;
        QColor background = Color(ColorIndex::NormalBtn);
        // Today's colour wins over the selection colour; a selected today is still recognisable by
        // its bold number and raised edge.
        if (View.Selected().Year == Today.Year && View.Selected().Month == Today.Month
            && cell.Day == Today.Day)
            background = Color(ColorIndex::TodayBtn);
        else if (selected)
            background = Color(ColorIndex::SelectBtn);
        painter.fillRect(box, background);

        painter.setFont(selected ? selectedDateFont : dateFont);
        painter.setPen(cell.IsHoliday
                           ? Color(ColorIndex::HoliDay)
                           : Color(ColorIndex(int(ColorIndex::Week0) + cell.Weekday - 1)));
        QString number = QString::number(cell.Day);
        if (number.size() == 1)
            number.prepend(u' ');
        const int numberWidth = painter.fontMetrics().horizontalAdvance(number);
        TextOut(painter, column * CellWidth + (CellWidth - numberWidth) / 2, row * CellHeight + 4,
                number);

        painter.setFont(markFont);
        const int markY = row * CellHeight + 4 * DateFontHeight / 3;
        // In the row of the shown week the marks come from the week's cells, indexed by grid
        // column, so week and grid must start on the same weekday.
        const DayCell &source = row == View.WeekRow() ? View.WeekCells()[column] : cell;
        for (int m = 0; m < 3; ++m) {
            if (source.Texts[m].isEmpty())
                continue;
            painter.setPen(Color(ColorIndex(int(ColorIndex::Mark1) + m)));
            // The offset depends on m and not on how many marks are drawn, so each mark keeps its
            // place when an earlier one is absent.
            TextOut(painter, column * CellWidth + m * markAdvance + MarkFontHeight / 2, markY,
                    marks[m]);
        }

        if (drawMoons) {
            const int moonX = column * CellWidth + CellWidth / 8 + (selected ? 1 : 0);
            DrawMoon(painter, moonX, markY + 4 * MarkFontHeight / 3, moonSize, cell.Phase,
                     Color(ColorIndex::Moon), Color(ColorIndex::Shadow), background);
        }
        if (selected)
            DrawRaisedEdge(painter, box);
    }
}

void TLorvaneForm::CalPaintBoxMouseDown(QMouseEvent *event)
{
    // The grid's menu belongs to the whole paint box: a right click opens it anywhere,
    // the selected day included, after the click has selected its day.
    const bool openMenu
        = event->type() == QEvent::MouseButtonPress && event->button() == Qt::RightButton;
    const int i = CellWidth > 0 && CellHeight > 0
        ? MonthGrid::CellAt(event->position().toPoint(), CellWidth, CellHeight)
        : -1;
    if (i >= 0) {
        const DayCell &cell = View.MonthCells()[i];
        if (cell.Day == 0) {
            // Blank cells in the first row lie before the month, the others after it. The second
            // press of a double click has another event type, so it does not move on by a further
            // month.
            if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton)
                Action(MonthGrid::RowOfCell(i) == 0 ? ActionId::BefMonAction
                                                    : ActionId::NxtMonAction)
                    ->trigger();
        } else if (event->type() != QEvent::MouseButtonDblClick
                   && cell.Day != View.Selected().Day) {
            if (SingleDay)
                ShowSingleDayMemo(MonthGrid::ColumnOfCell(i));
            GoToDate(DateToDateTime(QDate(cell.Year, cell.Month, cell.Day)));
        }
    }
    // Opened last, so that CalPopupMenuPopup builds its captions for the day just selected.
    if (openMenu)
        CalPopupMenu->popup(event->globalPosition().toPoint());
}
