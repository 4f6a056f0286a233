/*
 * Wraps a GuardedTabBar in a plain widget and forwards calls to it. The bar holds the captions,
 * the accepted index and the shape style, so this class keeps no copy that could get out of step.
 * Index changes go through the bar's RequestIndex, and its signals are passed on as the control's
 * own.
 */
#include "TabControl.h"

#include "GuardedTabBar.h"

#include <QVBoxLayout>

TabControl::TabControl(QWidget *parent)
    : QWidget(parent)
    , Bar(new GuardedTabBar(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Bar);
    // The stretch takes the height the bar does not need, which keeps the bar at the top edge.
    layout->addStretch(1);
    // The bool pointer is passed on as it is, so a handler connected to the control writes its
    // answer where the bar reads it.
    connect(Bar, &GuardedTabBar::Changing, this, &TabControl::Changing);
    connect(Bar, &GuardedTabBar::Changed, this, &TabControl::Changed);
}

int TabControl::AddTab(const QString &caption)
{
    return Bar->addTab(caption);
}

int TabControl::TabCount() const
{
    return Bar->count();
}

QString TabControl::TabCaption(int index) const
{
    return Bar->tabText(index);
}

void TabControl::SetTabCaption(int index, const QString &caption)
{
    Bar->setTabText(index, caption);
}

int TabControl::TabIndex() const
{
    return Bar->AcceptedIndex();
}

bool TabControl::SetTabIndex(int index)
{
    return Bar->RequestIndex(index);
}

bool TabControl::TabsAtBottom() const
{
    return Bar->shape() == QTabBar::RoundedSouth;
}

// Either way the bar keeps to the control's top edge: tabs on top lead into what lies
// below, tabs at the bottom hang from what lies above.
void TabControl::SetTabsAtBottom(bool bottom)
{
    Bar->setShape(bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
}

TabStyle TabControl::Style() const
{
    return Bar->ShapeStyle()->Shape();
}

void TabControl::SetStyle(TabStyle style)
{
    Bar->SetShape(style);
}

TabColors TabControl::Colors() const
{
    return Bar->ShapeStyle()->Colors();
}

void TabControl::SetColors(const TabColors &colors)
{
    Bar->SetColors(colors);
}

void TabControl::SetBoldCurrentTab(bool bold)
{
    Bar->SetBoldCurrentTab(bold);
}
