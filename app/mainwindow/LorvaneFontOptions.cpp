// The font page: the owner-drawn list of the seven fonts, each name shown in its own
// typeface, and the font dialog that changes one of them.
#include "LorvaneForm.h"

#include "FontInUse.h"
#include "OwnerDrawItems.h"
#include "PageControl.h"
#include "TColor.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The size shown in the list and kept in the settings: points, or a pixel size at 96 dpi.
int PointSizeOf(const QFont &font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    return font.pixelSize() > 0 ? qMax(1, qRound(font.pixelSize() * 72.0 / 96.0)) : 0;
}

} // namespace

QWidget *TLorvaneForm::CreateFontOptionPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"Opt3TabSheet"_s);
    auto *layout = new QGridLayout(page);

    OptFontListBox = new QListWidget(page);
    OptFontListBox->setObjectName(u"OptFontListBox"_s);
    for (const FontDef &def : kFontDefs)
        OptFontListBox->addItem(def.Caption.toString());
    MakeOwnerDrawList(OptFontListBox, 22,
                      [this](QPainter &painter, int index, bool selected, const QRect &rect) {
                          OptFontListBoxDrawItem(painter, index, selected, rect);
                      });
    connect(OptFontListBox, &QListWidget::itemDoubleClicked, this, [this] { RefFontBtnClick(); });
    layout->addWidget(OptFontListBox, 0, 0, 2, 1);

    RefFontBtn = new QPushButton(u"..."_s, page);
    RefFontBtn->setObjectName(u"RefFontBtn"_s);
    connect(RefFontBtn, &QPushButton::clicked, this, [this] { RefFontBtnClick(); });
    layout->addWidget(RefFontBtn, 0, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    return page;
}

// Colour and font lists (FormShow): item heights from the list's font, the first item
// selected.
void TLorvaneForm::FillColorAndFontLists()
{
    const int fontHeight = QFontInfo(OptColListBox->font()).pixelSize();
    const int colorItemHeight = fontHeight * 3 / 2;
    for (QListWidget *list : { OptColListBox, OptFontListBox }) {
        auto *delegate = static_cast<OwnerDrawDelegate *>(list->itemDelegate());
        delegate->SetItemHeight(list == OptColListBox ? colorItemHeight : fontHeight + 6);
        list->doItemsLayout();
        list->setCurrentRow(0);
    }
}

void TLorvaneForm::OptFontListBoxDrawItem(QPainter &painter, int index, bool selected,
                                          const QRect &rect)
{
    const QColor text = ToQColor(selected ? kClHighlightText : kClWindowText);
    painter.fillRect(rect, ToQColor(selected ? kClHighlight : kClWindow));
    painter.setPen(text);
    const QFont listFont = painter.font();
    const QFontMetrics metrics(listFont);
    const int top = rect.top() + 2;
    const auto drawAt = [&painter, &rect, top](int x, const QString &caption) {
        painter.drawText(QRect(x, top, qMax(0, rect.right() - x), rect.bottom() - top + 1),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    };
    drawAt(rect.left() + 2, kFontDefs[index].Caption.toString());

    const int x = rect.left() + 2 + metrics.horizontalAdvance(u"予定／メモのテキスト"_s) + 20;
    const QFont &font = Fonts[index];
    drawAt(x, QString::number(PointSizeOf(font)));

    QFont sample = font;
    if (listFont.pointSize() > 0)
        sample.setPointSize(listFont.pointSize());
    else
        sample.setPixelSize(listFont.pixelSize());
    const int nameX = x + 2 * metrics.horizontalAdvance(u"口"_s);
    painter.setFont(sample);
    drawAt(nameX, font.family());
    painter.setFont(listFont);
}

void TLorvaneForm::RefFontBtnClick()
{
    const int index = OptFontListBox->currentRow();
    if (index < 0)
        return;
    // The dialog opens on the font on screen (a Windows name resolves to its substitute);
    // OK without a change leaves the stored font, name and all.
    QFontDialog dialog(FontInUse(Fonts[index]), this);
    dialog.setObjectName(u"FontDialog1"_s);
    const QFont offered = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return;
    QFont chosen = dialog.selectedFont();
    if (SameFontInUse(chosen, offered))
        return;
    if (index == int(FontIndex::OptionFont) && PointSizeOf(chosen) > kOptionFontMaxPoints)
        chosen.setPointSize(kOptionFontMaxPoints);
    Fonts[index] = chosen;

    setFont(Fonts[FontIndex::BaseFont]);
    OptFontListBox->viewport()->update();
    for (QPlainTextEdit *memo : DayMemos)
        memo->setFont(Fonts[FontIndex::MemoFont]);
    for (QPlainTextEdit *memo : ToDoMemos)
        memo->setFont(Fonts[FontIndex::MemoFont]);
    FindListBox->setFont(Fonts[FontIndex::FindFont]);
    ApplyOptionFont();

    SizeStatusPanes();
    // The week's date column is measured in the date and mark fonts.
    WekMemPanelResize();
    CalBottomPanel->update();
    WekBottomPanel->update();
    OptionChanged(OptFontListBox);
}

// The option pages keep the system's colours whatever the window's colours are, so they
// stay readable under any colour set.
void TLorvaneForm::ApplyOptionFont()
{
    RzPageControl2->setFont(Fonts[FontIndex::OptionFont]);
    QPalette palette = RzPageControl2->palette();
    palette.setColor(QPalette::WindowText, ToQColor(kClWindowText));
    palette.setColor(QPalette::Window, ToQColor(kClBtnFace));
    RzPageControl2->setPalette(palette);
    RzPageControl2->setAutoFillBackground(true);
}
