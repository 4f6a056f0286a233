// A row of tabs without pages (the owner swaps what they show), on top or at the bottom,
// with the six tab shapes. Setting the index from code raises Changing and Changed like a
// click.
#pragma once

#include "TabShapeStyle.h"

#include <QWidget>

class GuardedTabBar;

class TabControl : public QWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent = nullptr);

    int AddTab(const QString &caption);
    int TabCount() const;
    QString TabCaption(int index) const;
    void SetTabCaption(int index, const QString &caption);

    int TabIndex() const;
    // False when the index is the current one already, out of range, hidden or disabled,
    // or a Changing handler refused.
    bool SetTabIndex(int index);

    bool TabsAtBottom() const;
    void SetTabsAtBottom(bool bottom);

    TabStyle Style() const;
    void SetStyle(TabStyle style);
    TabColors Colors() const;
    void SetColors(const TabColors &colors);
    void SetBoldCurrentTab(bool bold);

    GuardedTabBar *TabBar() const { return Bar; }

signals:
    void Changing(int newIndex, bool *allowChange);
    void Changed(int index);

private:
    GuardedTabBar *Bar;
};
