// Lists and combo boxes whose items the form draws itself: every item has the same fixed
// height, and painting an item calls the form's DrawItem handler with the item's rectangle.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QComboBox;
class QListWidget;

using DrawItemHandler
    = std::function<void(QPainter &painter, int index, bool selected, const QRect &rect)>;

class OwnerDrawDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    OwnerDrawDelegate(DrawItemHandler onDrawItem, QObject *parent);

    int ItemHeight() const { return Height; }
    void SetItemHeight(int height) { Height = height; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The closed face of an owner-drawn combo box shows its current item drawn by the form.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DrawItemHandler OnDrawItem;
    int Height = 16;
};

// Makes the list's items owner-drawn with the given height; the list owns the delegate.
OwnerDrawDelegate *MakeOwnerDrawList(QListWidget *list, int itemHeight, DrawItemHandler onDrawItem);
// Makes the combo box's items, in the drop-down list and on its face, owner-drawn.
OwnerDrawDelegate *MakeOwnerDrawComboBox(QComboBox *comboBox, int itemHeight,
                                         DrawItemHandler onDrawItem);
