// The colour page: the owner-drawn list of the 36 colours, the colour dialog, the
// eyedropper that picks a colour anywhere on the screen, and the import and export of a
// colour set; also the pictures of the two tab-style boxes.
#include "LorvaneForm.h"

#include "FileDialogs.h"
#include "OwnerDrawItems.h"
#include "PageControl.h"
#include "ResourcePixmap.h"
#include "ScreenPixel.h"
#include "TabControl.h"
#include "Userfunc.h"
#include "UsrIniFile.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Both spellings are listed because a file dialog may match names case-sensitively.
constexpr QStringView kColorSetFilter = u"設定ファイル (*.ini *.INI)";

// The eyedropper picture takes the press; while it is held the panel has the mouse.
class SpuitMouseFilter : public QObject
{
public:
    using Handler = std::function<void(QMouseEvent *event)>;

    // The panel is the filter's parent, so the filter is deleted with it and needs no other owner.
    SpuitMouseFilter(QWidget *image, QWidget *panel, Handler onDown, Handler onUp)
        : QObject(panel)
        , Image(image)
        , Panel(panel)
        , OnDown(std::move(onDown))
        , OnUp(std::move(onUp))
    {
        // Both widgets are watched because the release can reach either: the panel once it has
        // grabbed the mouse, or the picture when the press did not start a pick.
        image->installEventFilter(this);
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a press on the picture counts; one on the panel's own edge passes through to the
        // normal handling.
        if (event->type() == QEvent::MouseButtonPress && watched == Image) {
            OnDown(static_cast<QMouseEvent *>(event));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && (watched == Image || watched == Panel)) {
            OnUp(static_cast<QMouseEvent *>(event));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *Image;
    QWidget *Panel;
    Handler OnDown;
    Handler OnUp;
};

// The palette is also where a pick keeps its result: the timer stores each sampled colour here and
// the release reads it back.
void SetPanelColor(QWidget *panel, const QColor &color)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
}

// Background and text of an owner-drawn item, in the system colours.
QColor ItemBackground(bool selected)
{
    return ToQColor(selected ? kClHighlight : kClWindow);
}

QColor ItemText(bool selected)
{
    return ToQColor(selected ? kClHighlightText : kClWindowText);
}

} // namespace

// Builds the page and connects its controls to the handlers below. The page is returned without a
// parent, so the caller has to give it one.
QWidget *TLorvaneForm::CreateColorOptionPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"Opt2TabSheet"_s);
    auto *layout = new QGridLayout(page);

    OptColListBox = new QListWidget(page);
    OptColListBox->setObjectName(u"OptColListBox"_s);
    // A row's number is used directly as an index into Colors, so the rows must keep the order of
    // kColorDefs and must not be sorted.
    for (int i = 0; i < kColorCount; ++i)
        OptColListBox->addItem(kColorDefs[i].Caption.toString());
    MakeOwnerDrawList(OptColListBox, 16,
                      [this](QPainter &painter, int index, bool selected, const QRect &rect) {
                          OptColListBoxDrawItem(painter, index, selected, rect);
                      });
    connect(OptColListBox, &QListWidget::itemDoubleClicked, this, [this] { RefColBtnClick(); });
    layout->addWidget(OptColListBox, 0, 0, 5, 1);

    RefColBtn = new QPushButton(u"..."_s, page);
    RefColBtn->setObjectName(u"RefColBtn"_s);
    connect(RefColBtn, &QPushButton::clicked, this, [this] { RefColBtnClick(); });
    layout->addWidget(RefColBtn, 0, 1);

    SpuitPanel = new QFrame(page);
    SpuitPanel->setObjectName(u"SpuitPanel"_s);
    SpuitPanel->setFixedSize(22, 22);
    SpuitPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SpuitPanel->setLineWidth(1);
    // Without this the panel would not paint the Window colour that SetPanelColor puts in its
    // palette.
    SpuitPanel->setAutoFillBackground(true);
    SetPanelColor(SpuitPanel, ToQColor(kClBtnFace));
    SpuitImage = new QLabel(SpuitPanel);
    SpuitImage->setObjectName(u"SpuitImage"_s);
    // The frame takes 1 pixel on each side, which leaves 22 - 2 = 20 pixels for the picture.
    SpuitImage->setGeometry(1, 1, 20, 20);
    SpuitImage->setPixmap(ResourcePixmap(u":/cursors/spuit_tool.png"_s)
                              .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    SpuitImage->setToolTip(u"押したまま画面上の色を拾います"_s);
    new SpuitMouseFilter(
        SpuitImage, SpuitPanel, [this](QMouseEvent *event) { SpuitImageMouseDown(event); },
        [this](QMouseEvent *event) { SpuitImageMouseUp(event); });
    layout->addWidget(SpuitPanel, 1, 1, Qt::AlignHCenter);

    // Only set up here; a press on the eyedropper starts it, and it then samples the screen ten
    // times a second until the release.
    SpuitTimer = new QTimer(this);
    SpuitTimer->setObjectName(u"SpuitTimer"_s);
    SpuitTimer->setInterval(100);
    connect(SpuitTimer, &QTimer::timeout, this, [this] { SpuitTimerTimer(); });

    InpColBtn = new QPushButton(u"インポート..."_s, page);
    InpColBtn->setObjectName(u"InpColBtn"_s);
    connect(InpColBtn, &QPushButton::clicked, this, [this] { InpColBtnClick(); });
    layout->addWidget(InpColBtn, 3, 1);
    ExpColBtn = new QPushButton(u"エクスポート..."_s, page);
    ExpColBtn->setObjectName(u"ExpColBtn"_s);
    connect(ExpColBtn, &QPushButton::clicked, this, [this] { ExpColBtnClick(); });
    layout->addWidget(ExpColBtn, 4, 1);
    // Row 2 holds no button and takes the spare height, which keeps import and export at the
    // bottom beside the list.
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
    return page;
}

void TLorvaneForm::OptColListBoxDrawItem(QPainter &painter, int index, bool selected,
                                         const QRect &rect)
{
    painter.fillRect(rect, ItemBackground(selected));
    // The swatch covers the first 30 pixels, over the selection colour, so a selected row still
    // shows its true colour. The caption starts 4 pixels further on, at 34, and its width shrinks
    // by the same 34 so that it ends at the row's right edge.
    painter.fillRect(QRect(rect.left(), rect.top(), 30, rect.height()), ToQColor(Colors[index]));
    painter.setPen(ItemText(selected));
    painter.drawText(QRect(rect.left() + 34, rect.top() + 2, rect.width() - 34, rect.height() - 2),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ColorCaption(index));
    // The line lies on the top edge of a group's first row and so parts it from the row above.
    if (StartsColorGroup(index)) {
        painter.setPen(QPen(ToQColor(kClGrayText), 1));
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    }
}

void TLorvaneForm::RefColBtnClick()
{
    const int index = OptColListBox->currentRow();
    // With no row selected the index is -1, which must not reach Colors.
    if (index < 0)
        return;
    QColorDialog dialog(ToQColor(Colors[index]), this);
    dialog.setObjectName(u"ColorDialog1"_s);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ApplyColor(index, ToTColor(dialog.selectedColor()));
    OptionChanged(RefColBtn);
}

void TLorvaneForm::SpuitImageMouseDown(QMouseEvent *event)
{
    // The row is checked at the press because the release applies the picked colour to the current
    // row without checking again.
    if (event->button() != Qt::LeftButton || OptColListBox->currentRow() < 0)
        return;
    // Hiding the picture uncovers the panel, which then serves as a preview of the colour under
    // the cursor.
    SpuitImage->hide();
    // QCursor::pos reports the hot spot, here 1 pixel from the left and 30 down, so that is the
    // point of the picture whose colour is read. The override stays until SpuitImageMouseUp
    // restores it once.
    QGuiApplication::setOverrideCursor(
        QCursor(ResourcePixmap(u":/cursors/spuit_tool.png"_s), 1, 30));
    // The panel keeps the mouse, so the release anywhere on the screen comes back here.
    SpuitPanel->grabMouse();
    SpuitTimer->start();
}

void TLorvaneForm::SpuitTimerTimer()
{
    // When no colour can be read the panel keeps the one it has, and the next tick tries again.
    if (const std::optional<QColor> color = ScreenPixel(QCursor::pos()))
        SetPanelColor(SpuitPanel, *color);
}

void TLorvaneForm::SpuitImageMouseUp(QMouseEvent *)
{
    // The running timer is the sign that a pick is under way. A release after a press that was
    // turned down, such as a right click, ends here, so the mouse grab and the cursor are undone
    // only if they were set.
    if (!SpuitTimer->isActive())
        return;
    SpuitPanel->releaseMouse();
    QGuiApplication::restoreOverrideCursor();
    SpuitTimer->stop();
    // Must be read before the next line gives the panel its resting colour, as the pick is kept
    // nowhere else.
    const QColor picked = SpuitPanel->palette().color(QPalette::Window);
    SetPanelColor(SpuitPanel, ToQColor(kClBtnFace));
    SpuitImage->show();
    ApplyColor(OptColListBox->currentRow(), ToTColor(picked));
    OptionChanged(SpuitPanel);
}

void TLorvaneForm::InpColBtnClick()
{
    const QString path
        = ChooseFile(this,
                     { FileDialogKind::OpenExisting, u"配色のインポート"_s, ProgramDir(),
                       kColorSetFilter.toString(), u"INI"_s, u"*.INI"_s });
    if (path.isEmpty())
        return;
    const UsrIniFile colorSet(path);
    ReadColors(colorSet, Colors);
    // ReadColors has already filled Colors, so this call passes -1, which is no row of the table,
    // in place of a single colour to change.
    ApplyColor(-1, 0);
    // The rows take their swatches from Colors as they are painted, so the repaint is asked for
    // after the table is filled.
    OptColListBox->viewport()->update();
    OptionChanged(InpColBtn);
}

void TLorvaneForm::ExpColBtnClick()
{
    const QString path = ChooseFile(this,
                                    { FileDialogKind::Save, u"配色のエクスポート"_s, ProgramDir(),
                                      kColorSetFilter.toString(), u"INI"_s, u"Colors.INI"_s });
    if (path.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    UsrIniFile colorSet(path);
    WriteColors(colorSet, Colors);
    // The result is kept until the wait cursor is gone, so that the error message does not appear
    // under it.
    const bool saved = colorSet.Save(true);
    QGuiApplication::restoreOverrideCursor();
    if (!saved)
        ShowErrorMessage(u"保存に失敗しました。"_s);
}

void TLorvaneForm::SetUpTabStyleComboBoxes()
{
    for (QComboBox *box : { TabStyle1ComboBox, TabStyle2ComboBox }) {
        // The drawing function outlives this loop, so it captures the pointer by value and each
        // box is drawn with its own Tag.
        MakeOwnerDrawComboBox(
            box, 20, [this, box](QPainter &painter, int index, bool selected, const QRect &rect) {
                TabStyleComboBoxDrawItem(box, painter, index, selected, rect);
            });
        box->setMinimumWidth(100);
    }
}

// A picture of the tab shape, no text; the bottom tabs' box shows it mirrored.
void TLorvaneForm::TabStyleComboBoxDrawItem(QComboBox *comboBox, QPainter &painter, int index,
                                            bool selected, const QRect &rect)
{
    painter.fillRect(rect, ItemBackground(selected));
    // An index that stands for no tab style leaves just the background.
    const std::optional<TabStyle> style = TabStyleFromIndex(index);
    if (!style)
        return;
    const int left = rect.left() + 4;
    const int right = left + 60;
    int outer = rect.top() + 2;
    int base = rect.top() + rect.height() - 2;
    // In a row 20 pixels high starting at 0, outer is 2 and base is 18, so the tab points up. The
    // box with Tag 1 swaps them, and the same polygon points down.
    if (comboBox->property("Tag").toInt() == 1)
        std::swap(outer, base);
    // An invalid outline colour means none is set, and the page control's dark palette colour is
    // used for the line.
    const QColor flat = RzPageControl1->Colors().Outline;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(flat.isValid() ? flat : RzPageControl1->palette().color(QPalette::Dark), 1));
    // The shape is filled with the BackGr colour of the current set, so a repaint after a colour
    // change shows the new one.
    painter.setBrush(Color(ColorIndex::BackGr));
    painter.drawPolygon(TabShapePolygon(*style, left, right, outer, base));
}
