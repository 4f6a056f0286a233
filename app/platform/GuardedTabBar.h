// A tab bar whose change of the current tab can be refused before it happens.
#pragma once

#include "TabShapeStyle.h"

#include <QTabBar>

class GuardedTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit GuardedTabBar(QWidget *parent = nullptr);

    // The tab the owner has accepted; the bar never shows another one for long.
    int AcceptedIndex() const { return Accepted; }
    // Moves to a visible, enabled tab other than the current one as a click would:
    // Changing, then (unless refused) Changed. False when refused or not possible.
    bool RequestIndex(int index);

    TabShapeStyle *ShapeStyle() const { return Shape; }
    // Change the painting and lay the tabs out again (their widths depend on both).
    void SetShape(TabStyle shape);
    void SetColors(const TabColors &colors);
    void SetBoldCurrentTab(bool bold);

signals:
    // Before the change; set *allowChange to false to keep the current tab.
    void Changing(int newIndex, bool *allowChange);
    // After the change.
    void Changed(int index);

private:
    void OnCurrentChanged(int index);
    void Restyle();

    TabShapeStyle *Shape;
    int Accepted = -1;
    bool Reverting = false;
};
