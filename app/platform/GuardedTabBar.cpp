#include "GuardedTabBar.h"

GuardedTabBar::GuardedTabBar(QWidget *parent)
    : QTabBar(parent)
    , Shape(new TabShapeStyle(this))
{
    setStyle(Shape);
    setDrawBase(true);
    setExpanding(false);
    // Every tab stays in view: where the row is too narrow the tabs narrow and their
    // captions are cut with an ellipsis, rather than some tabs going behind scroll arrows.
    setElideMode(Qt::ElideRight);
    setUsesScrollButtons(false);
    connect(this, &QTabBar::currentChanged, this, &GuardedTabBar::OnCurrentChanged);
}

bool GuardedTabBar::RequestIndex(int index)
{
    if (index < 0 || index >= count() || index == Accepted || !isTabVisible(index)
        || !isTabEnabled(index))
        return false;
    setCurrentIndex(index);
    return Accepted == index;
}

void GuardedTabBar::SetShape(TabStyle shape)
{
    Shape->SetShape(shape);
    Restyle();
}

void GuardedTabBar::SetColors(const TabColors &colors)
{
    Shape->SetColors(colors);
    update();
}

void GuardedTabBar::SetBoldCurrentTab(bool bold)
{
    Shape->SetBoldCurrentTab(bold);
    Restyle();
}

// Setting the style again makes the bar measure its tabs anew.
void GuardedTabBar::Restyle()
{
    setStyle(Shape);
    update();
}

// QTabBar has already moved when it reports the change; the owner's pages have not. A
// refusal puts the bar back before anything is painted, so only the owner's view counts.
void GuardedTabBar::OnCurrentChanged(int index)
{
    if (Reverting)
        return;
    if (index >= 0 && Accepted >= 0 && Accepted < count()) {
        bool allow = true;
        emit Changing(index, &allow);
        // A tab that was hidden cannot stay current, whatever the handler says.
        if (!allow && isTabVisible(Accepted)) {
            Reverting = true;
            setCurrentIndex(Accepted);
            Reverting = false;
            return;
        }
    }
    Accepted = index;
    emit Changed(index);
}
