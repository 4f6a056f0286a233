// Pages with tabs on top: hidden tabs, a bold current tab, the six tab shapes and a
// changing signal that can refuse a change before the page is switched.
#pragma once

#include "TabShapeStyle.h"

#include <QWidget>

class GuardedTabBar;
class QStackedWidget;

class PageControl : public QWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);

    // Adds a page (reparented into the control) with its tab caption; returns its index.
    int AddPage(QWidget *page, const QString &caption);
    int PageCount() const;
    QWidget *Page(int index) const;
    int IndexOf(const QWidget *page) const;

    QString Caption(int index) const;
    void SetCaption(int index, const QString &caption);

    bool IsTabVisible(int index) const;
    // Hiding the current page's tab moves to the nearest visible page.
    void SetTabVisible(int index, bool visible);

    int ActivePageIndex() const;
    QWidget *ActivePage() const;
    // From code as from a click: Changing, then Changed. False when the page is the current
    // one already, its tab is hidden or disabled, or a Changing handler refused.
    bool SetActivePageIndex(int index);
    bool SetActivePage(QWidget *page);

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
    void OnChanged(int index);

    GuardedTabBar *Bar;
    QStackedWidget *Stack;
};
