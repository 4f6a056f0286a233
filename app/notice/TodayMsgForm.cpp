/*
 * Shows today's texts, the date and the moon in a dialog that takes its data, colours and fonts
 * from a NoticeContext. The constructor builds the widgets and computes the moon once. On showing,
 * setVisible() places the still hidden window, then showEvent() runs FormShow(), which fills in
 * colours, texts and moon lines and fits them to the space. Later size changes reach FormResize()
 * and FitMoonText() through the panels' OnResize callbacks. Every way of closing ends in done(),
 * which stores the window's bounds before it is hidden.
 */
#include "TodayMsgForm.h"

#include "ColorTable.h"
#include "FontTable.h"
#include "FramePlacement.h"
#include "Holiday.h"
#include "NoticeContext.h"
#include "PaintBox.h"
#include "Panel.h"
#include "SettingsKeys.h"
#include "UsrIniFile.h"

#include <QAction>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// The border becomes the layout's margin, so the panel's own background shows as a frame of that
// width around its content. Without autoFillBackground a plain child widget would not paint its
// palette's Window colour.
QWidget *NamedPanel(const QString &name, QWidget *parent, int border)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(border, border, border, border);
    layout->setSpacing(0);
    return panel;
}

// An empty spacer of the given fixed height or width (0 leaves that direction free).
QWidget *Spacer(const QString &name, QWidget *parent, int width, int height)
{
    auto *bevel = new QWidget(parent);
    bevel->setObjectName(name);
    if (width > 0)
        bevel->setFixedWidth(width);
    if (height > 0)
        bevel->setFixedHeight(height);
    return bevel;
}

// The parent must already have a layout, as NamedPanel() gives it, because the box adds itself to
// that layout.
QPlainTextEdit *ReadOnlyBox(const QString &name, QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setAutoFillBackground(true);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(1);
    parent->layout()->addWidget(memo);
    return memo;
}

// Window and WindowText colour plain widgets, Base and Text the inside of a text box; setting both
// pairs lets one call serve panels and memos alike.
void SetColours(QWidget *widget, const QColor &back, const QColor &text)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base })
        palette.setColor(role, back);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text })
        palette.setColor(role, text);
    widget->setPalette(palette);
}

// QFont::pixelSize() is -1 for a font set in points, so the size is asked of QFontInfo, which
// describes the font actually matched.
int PixelHeight(const QFont &font)
{
    return qAbs(QFontInfo(font).pixelSize());
}

} // namespace

// Context is held by reference and asked again at each showing and painting, so it must outlive
// the notice.
TTodayMsgForm::TTodayMsgForm(NoticeContext &context, QWidget *mainForm)
    : QDialog(mainForm)
    , Context(context)
{
    setObjectName(u"TodayMsgForm"_s);
    setWindowTitle(u"本日のお知らせ"_s);
    // CustomizeWindowHint switches off the default title bar hints, so the ones wanted have to be
    // named one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setMinimumSize(160, 200);
    resize(256, 344);
    Placement = new FramePlacement(this);
    setAutoFillBackground(true);

    // From top to bottom come the date header, the texts, the moon and the button row. Only
    // InfoPanel is added with a stretch factor and the others have fixed heights, so it takes up
    // the spare height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    HaderPaintBox = new PaintBox(u"HaderPaintBox"_s, this);
    HaderPaintBox->setFixedHeight(41);
    HaderPaintBox->OnPaint = [this](QPainter &painter) { HaderPaintBoxPaint(painter); };
    layout->addWidget(HaderPaintBox);

    // The texts' shares follow the panel's height, known once the layout has placed it.
    auto *infoPanel = new Panel(u"InfoPanel"_s, this);
    // FormResize() uses InfMemos, LeftBevel and OkBtnPanel, which are created further down, so the
    // callback must not fire until the constructor has made them.
    infoPanel->OnResize = [this] { FormResize(); };
    InfoPanel = infoPanel;
    auto *infoLayout = new QVBoxLayout(InfoPanel);
    infoLayout->setContentsMargins(6, 6, 6, 6);
    infoLayout->setSpacing(0);
    for (int n = 0; n < 4; ++n) {
        MemPanels[n] = NamedPanel(u"MemPanel%1"_s.arg(n + 1), InfoPanel, 4);
        InfMemos[n] = ReadOnlyBox(u"Inf%1Memo"_s.arg(n + 1), MemPanels[n]);
        InfoPanel->layout()->addWidget(MemPanels[n]);
        if (n < 3)
            InfoPanel->layout()->addWidget(Spacer(u"Bevel%1"_s.arg(n + 1), InfoPanel, 0, 4));
    }
    // Only a starting height: FormResize() replaces it with the share or the one-line height.
    MemPanels[0]->setFixedHeight(41);
    layout->addWidget(InfoPanel, 1);

    // The moon's lines are fitted to the text's width, known once the layout has placed it.
    auto *moonPanel = new Panel(u"MoonPanel"_s, this);
    moonPanel->OnResize = [this] { FitMoonText(); };
    MoonPanel = moonPanel;
    MoonPanel->setFixedHeight(82);
    auto *moonLayout = new QHBoxLayout(MoonPanel);
    moonLayout->setContentsMargins(8, 8, 8, 8);
    moonLayout->setSpacing(0);
    MoonPaintBox = new PaintBox(u"MoonPaintBox"_s, MoonPanel);
    MoonPaintBox->setFixedWidth(73);
    // The attribute promises that the painter covers every pixel; MoonPaintBoxPaint() keeps it by
    // filling the whole rectangle first. Without that fill, stale pixels could remain.
    MoonPaintBox->setAttribute(Qt::WA_OpaquePaintEvent);
    MoonPaintBox->OnPaint = [this](QPainter &painter) { MoonPaintBoxPaint(painter); };
    moonLayout->addWidget(MoonPaintBox);
    MoonTextMemo = new QPlainTextEdit(MoonPanel);
    MoonTextMemo->setObjectName(u"MoonTextMemo"_s);
    MoonTextMemo->setReadOnly(true);
    MoonTextMemo->setFrameShape(QFrame::NoFrame);
    MoonTextMemo->setFocusPolicy(Qt::NoFocus);
    MoonTextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MoonTextMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Four lines fill the panel: a line too long shrinks the font rather than wrapping.
    MoonTextMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MoonTextMemo->setPlainText(QString());
    moonLayout->addWidget(MoonTextMemo, 1);
    layout->addWidget(MoonPanel);

    CloseAction = new QAction(u"OK"_s, this);
    CloseAction->setObjectName(u"CloseAction"_s);
    // Key_Return is the key of the main block and Key_Enter the one of the keypad, so both are
    // listed.
    CloseAction->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    EscAction = new QAction(this);
    EscAction->setObjectName(u"EscAction"_s);
    EscAction->setShortcut(QKeySequence(Qt::Key_Escape));
    // A shortcut works only when its action belongs to a widget. EscAction sits on no button, so
    // addAction() is what makes Escape work.
    for (QAction *action : { CloseAction, EscAction }) {
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, &TTodayMsgForm::CloseExecute);
        addAction(action);
    }

    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(u"BottomPanel"_s);
    BottomPanel->setFixedHeight(48);
    auto *bottomLayout = new QHBoxLayout(BottomPanel);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    // The width starts at 1 because Spacer() takes 0 as "not fixed"; FormResize() sets the one
    // that centres the button.
    LeftBevel = Spacer(u"LeftBevel"_s, BottomPanel, 1, 0);
    bottomLayout->addWidget(LeftBevel);
    OkBtnPanel = new QWidget(BottomPanel);
    OkBtnPanel->setObjectName(u"OkBtnPanel"_s);
    auto *okLayout = new QHBoxLayout(OkBtnPanel);
    okLayout->setContentsMargins(0, 0, 0, 0);
    OkSpeedButton = new QToolButton(OkBtnPanel);
    OkSpeedButton->setObjectName(u"OkSpeedButton"_s);
    OkSpeedButton->setDefaultAction(CloseAction);
    OkSpeedButton->setAutoRaise(true);
    OkSpeedButton->setFixedSize(60, 34);
    OkSpeedButton->setFocusPolicy(Qt::NoFocus);
    okLayout->addWidget(OkSpeedButton);
    OkBtnPanel->setFixedWidth(60);
    bottomLayout->addWidget(OkBtnPanel);
    bottomLayout->addWidget(Spacer(u"RightBevel"_s, BottomPanel, 0, 0), 1);
    layout->addWidget(BottomPanel);

    FormCreate();
}

// The moon of the program's start, by the system clock; it is not updated afterwards.
void TTodayMsgForm::FormCreate()
{
    Moon.Moment = ToDateTime(QDateTime::currentDateTime());
    ComputeMoonPhase(Moon);
}

void TTodayMsgForm::SetTexts(const std::array<QString, 4> &texts)
{
    for (int n = 0; n < 4; ++n)
        InfMemos[n]->setPlainText(texts[n]);
}

// FormShow() gives the four boxes the same font, so the first stands for them all: a 12-pixel font
// gives 16.
int TTodayMsgForm::MemoLineHeight() const
{
    return PixelHeight(InfMemos[0]->font()) + 4;
}

// Bounds are the frame's, as they are written at close; they are applied while the window
// is hidden, when a window manager takes them so.
void TTodayMsgForm::PlaceWindow()
{
    const UsrIniFile &ini = Context.Settings();
    const QRect mainBounds = parentWidget() ? parentWidget()->frameGeometry() : frameGeometry();
    // Fitted, the notice takes the main window's top left corner and the calendar's size less 2
    // pixels in height: a 300 by 400 panel gives 300 by 398. Otherwise the stored bounds apply,
    // with the sizes held to at least 1 so that a zero or negative setting still makes a valid
    // rectangle.
    if (Context.FitToCalendar()) {
        const QSize calendar = Context.CalendarPanelSize();
        Placement->Place(
            QRect(mainBounds.topLeft(), QSize(calendar.width(), calendar.height() - 2)));
    } else {
        Placement->Place(QRect(ReadInt(ini, Setting::MsgWinLeft, mainBounds.left()),
                               ReadInt(ini, Setting::MsgWinTop, mainBounds.top()),
                               qMax(1, ReadInt(ini, Setting::MsgWinWidth)),
                               qMax(1, ReadInt(ini, Setting::MsgWinHeight))));
    }
}

// Takes colours, fonts and texts from Context afresh, so changed settings appear at the next
// showing. The minimum height set here replaces the constructor's 200: a 12-pixel memo font gives
// 48 + 82 + 48 + 100 = 278.
void TTodayMsgForm::FormShow()
{
    // The minimum is the client's: the frame comes on top of it.
    setMinimumHeight(4 * PixelHeight(InfMemos[0]->font()) + MoonPanel->height()
                     + BottomPanel->height() + 100);

    const ColorTable &colors = Context.ColorSet();
    const QColor foreground = colors.Paint(ColorIndex::ForeGr);
    SetColours(this, colors.Paint(ColorIndex::BackGr), foreground);
    // The moon's text lies on black: the window's text colour when it shows there, white
    // when it is too dark to read.
    SetColours(MoonTextMemo, Qt::black, foreground.lightness() >= 128 ? foreground : Qt::white);

    QFont bold = OkSpeedButton->font();
    bold.setBold(true);
    OkSpeedButton->setFont(bold);

    for (int n = 0; n < 4; ++n) {
        InfMemos[n]->setFont(Context.FontSet()[FontIndex::MemoFont]);
        // Background and text colours are found in steps of two from MemoBg1 and MemoFg1, so box n
        // = 2 uses MemoBg1 + 4 and MemoFg1 + 4. The order of ColorIndex must keep this spacing, or
        // the boxes take the wrong colours.
        const QColor back = colors.Paint(ColorIndex(int(ColorIndex::MemoBg1) + 2 * n));
        const QColor text = colors.Paint(ColorIndex(int(ColorIndex::MemoFg1) + 2 * n));
        SetColours(MemPanels[n], back, text);
        SetColours(InfMemos[n], back, text);
    }
    SetTexts(Context.TodayMsgTexts());
    // Has to follow SetTexts(), since the heights depend on which boxes are empty. It is called
    // directly because new texts alone do not resize the panel.
    FormResize();

    const CalendarDate today = Context.TodayDate();
    // An empty first line, then the moon's age and the next new and full moons.
    QStringList moonLines { QString() };
    // Illuminated is a fraction and is printed as a percentage, 0.5 as 50.00. A Phase below 0.5
    // counts as waxing and gets the upward arrow, the rest the downward one.
    moonLines.append(
        QTime::currentTime().toString(u"HH:mm "_s)
        + u"月齢 %1 (%2%"_s.arg(Moon.Age, 0, 'f', 2).arg(Moon.Illuminated * 100, 0, 'f', 2)
        + (Moon.Phase < 0.5 ? u"↑)"_s : u"↓)"_s));
    const TDateTime fullMoon
        = NextPhaseAfterDay(today.Year, today.Month, today.Day, kFullMoonAngle);
    const TDateTime newMoon = NextPhaseAfterDay(today.Year, today.Month, today.Day, kNewMoonAngle);
    const QString fullLine = FormatDateTime(u"次の満月 yy/mm/dd hh 時"_s, fullMoon);
    const QString newLine = FormatDateTime(u"次の新月 yy/mm/dd hh 時"_s, newMoon);
    // The nearer of the two goes first: a full moon on the 10th and a new moon on the 25th put the
    // full moon's line on top.
    moonLines.append(fullMoon < newMoon ? fullLine : newLine);
    moonLines.append(fullMoon < newMoon ? newLine : fullLine);
    MoonTextMemo->setPlainText(moonLines.join(u'\n'));
    // New lines may be longer or shorter without the panel changing size, so the fit is redone
    // here.
    FitMoonText();
}

// In a narrow notice (fitted over the calendar) the base font shrinks, down to a floor,
// until the longest of the moon's lines fits the text's width.
void TTodayMsgForm::FitMoonText()
{
    constexpr qreal kSmallestPoints = 5;
    // Starts from the full base font each time, not from the one shrunk earlier, so the text grows
    // again when the notice is widened.
    QFont font = Context.FontSet()[FontIndex::BaseFont];
    const QStringList lines = MoonTextMemo->toPlainText().split(u'\n');
    // The document's margin is taken off on both sides, and 2 more pixels to spare: a 150-pixel
    // viewport with a margin of 4 leaves 140.
    const int room = MoonTextMemo->viewport()->width()
        - 2 * qCeil(MoonTextMemo->document()->documentMargin()) - 2;
    const auto widest = [&lines](const QFont &candidate) {
        const QFontMetrics metrics(candidate);
        int width = 0;
        for (const QString &line : lines)
            width = qMax(width, metrics.horizontalAdvance(line));
        return width;
    };
    qreal points = font.pointSizeF();
    // Steps down by half a point: 9, 8.5, 8 and so on, ending at 5 even if a line is still too
    // wide. A font set in pixels reports -1 points and is left as it is.
    while (points > kSmallestPoints && widest(font) > room) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    MoonTextMemo->setFont(font);
}

// Runs at each showing and whenever InfoPanel changes size. It also centres the OK button by the
// spacer to its left: a notice 256 wide gives (256 - 60) / 2 = 98.
void TTodayMsgForm::FormResize()
{
    const int lineHeight = MemoLineHeight();
    // A panel 212 high gives a share of 50. With three filled boxes, 150 plus 24 for margins and
    // spacers leaves 38 for the fourth.
    const int share = (InfoPanel->height() - 12) / 4;
    // The fourth box is left out on purpose of the loop: it has no fixed height, so the layout
    // gives it what the first three leave, including the room saved by empty ones.
    for (int n = 0; n < 3; ++n) {
        const bool empty = InfMemos[n]->document()->isEmpty();
        MemPanels[n]->setFixedHeight(empty ? lineHeight : share);
        // An empty box shrunk to one line has nothing to scroll.
        InfMemos[n]->setVerticalScrollBarPolicy(empty ? Qt::ScrollBarAlwaysOff
                                                      : Qt::ScrollBarAsNeeded);
    }
    // The bottom panel spans the client width, which is current before its own geometry.
    LeftBevel->setFixedWidth(qMax(0, (width() - OkBtnPanel->width()) / 2));
}

void TTodayMsgForm::FormClose()
{
    // Fitted bounds come from the calendar; writing them would overwrite the notice's own stored
    // place.
    if (Context.FitToCalendar())
        return;
    UsrIniFile &ini = Context.Settings();
    const QRect bounds = Placement->Bounds();
    WriteInt(ini, Setting::MsgWinTop, bounds.top());
    WriteInt(ini, Setting::MsgWinLeft, bounds.left());
    WriteInt(ini, Setting::MsgWinWidth, bounds.width());
    WriteInt(ini, Setting::MsgWinHeight, bounds.height());
}

void TTodayMsgForm::HaderPaintBoxPaint(QPainter &painter)
{
    const ColorTable &colors = Context.ColorSet();
    painter.fillRect(HaderPaintBox->rect(), colors.Paint(ColorIndex::BackGr));
    QFont font = Context.FontSet()[FontIndex::BaseFont];
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colors.Paint(ColorIndex::ForeGr));
    // The big numbers are limited by both directions: a header 256 wide and 41 high gives min(21,
    // 20) = 20, so the caption starts at 10 and the small text is 16 high.
    const int a = qMin(HaderPaintBox->width() / 12, HaderPaintBox->height() / 2);
    const CalendarDate today = Context.TodayDate();
    Context.DrawDateCaption(painter, HaderPaintBox->width(), (HaderPaintBox->height() - a) / 2,
                            WeekdayOfDate(today.Year, today.Month, today.Day), today.Day,
                            today.Month, today.Year, a * 4 / 5, a);
}

void TTodayMsgForm::MoonPaintBoxPaint(QPainter &painter)
{
    painter.fillRect(MoonPaintBox->rect(), Qt::black);
    const int width = MoonPaintBox->width();
    const int height = MoonPaintBox->height();
    // The moon takes four fifths of the shorter side and is centred: in a box of 73 by 66 its
    // diameter is 52, drawn at 10, 7.
    const int a = qMin(width, height) * 4 / 5;
    const ColorTable &colors = Context.ColorSet();
    DrawMoon(painter, (width - a) / 2, (height - a) / 2, a, Moon.Phase,
             colors.Paint(ColorIndex::Moon), colors.Paint(ColorIndex::Shadow), Qt::black);
}

// close() leads through QDialog's closeEvent() and reject() to done(), so OK, Escape and the title
// bar's close button share one path.
void TTodayMsgForm::CloseExecute()
{
    close();
}

void TTodayMsgForm::done(int result)
{
    // Must come before QDialog::done(), which hides the window: the bounds are read while it still
    // stands on the screen.
    FormClose();
    QDialog::done(result);
}

void TTodayMsgForm::setVisible(bool visible)
{
    // Showing passes through here before the window appears, so it comes up in its place. A
    // further show() of a visible notice does not move it back from where the user has put it.
    if (visible && !isVisible())
        PlaceWindow();
    QDialog::setVisible(visible);
}

void TTodayMsgForm::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they need no refilling.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}
