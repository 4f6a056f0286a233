/*
 * Lets a form draw the items of lists and combo boxes through one handler. The two Make functions
 * create a delegate owned by the control, set its height and attach it; paint then serves the list
 * rows, while eventFilter serves the closed face of a combo box.
 */
#include "OwnerDrawItems.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

OwnerDrawDelegate::OwnerDrawDelegate(DrawItemHandler onDrawItem, QObject *parent)
    : QStyledItemDelegate(parent)
    , OnDrawItem(std::move(onDrawItem))
{ }

void OwnerDrawDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    // Saved and restored around the handler, so the pen, font or clip it leaves behind does not
    // reach the next item.
    painter->save();
    painter->setFont(option.font);
    painter->setClipRect(option.rect);
    OnDrawItem(*painter, index.row(), option.state.testFlag(QStyle::State_Selected), option.rect);
    painter->restore();
}

// Never lower than a line of the list's font, or a larger font would clip every line.
QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // With a height of 16 and a line spacing of 20 the row is 20 high.
    return QSize(option.rect.width(), qMax(Height, option.fontMetrics.lineSpacing()));
}

bool OwnerDrawDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *comboBox = qobject_cast<QComboBox *>(watched);
    if (comboBox == nullptr || event->type() != QEvent::Paint)
        return QStyledItemDelegate::eventFilter(watched, event);

    QStylePainter painter(comboBox);
    QStyleOptionComboBox option;
    option.initFrom(comboBox);
    option.editable = false;
    option.frame = comboBox->hasFrame();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect face = comboBox->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, comboBox);
    // With nothing selected the index is -1, so the handler is not called and the face stays
    // empty.
    if (comboBox->currentIndex() >= 0) {
        painter.setClipRect(face);
        OnDrawItem(painter, comboBox->currentIndex(), comboBox->hasFocus(), face);
    }
    // Consumes the paint event; otherwise the combo box would paint its own face over this one.
    return true;
}

OwnerDrawDelegate *MakeOwnerDrawList(QListWidget *list, int itemHeight, DrawItemHandler onDrawItem)
{
    auto *delegate = new OwnerDrawDelegate(std::move(onDrawItem), list);
    delegate->SetItemHeight(itemHeight);
    list->setUniformItemSizes(true);
    list->setItemDelegate(delegate);
    return delegate;
}

OwnerDrawDelegate *MakeOwnerDrawComboBox(QComboBox *comboBox, int itemHeight,
                                         DrawItemHandler onDrawItem)
{
    auto *delegate = new OwnerDrawDelegate(std::move(onDrawItem), comboBox);
    delegate->SetItemHeight(itemHeight);
    comboBox->setItemDelegate(delegate);
    // Setting the delegate covers only the drop-down list; the face needs this filter.
    comboBox->installEventFilter(delegate);
    return delegate;
}
