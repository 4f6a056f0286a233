/*
 * Joins a tab bar and a stack of pages that share the same indexes. A request to change page goes
 * to the bar, which raises Changing and then Changed; OnChanged moves the stack to match.
 * Captions, visibility and looks are kept by the bar, the pages by the stack.
 */
#include "PageControl.h"

#include "GuardedTabBar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
    , Bar(new GuardedTabBar(this))
    , Stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Bar);
    layout->addWidget(Stack, 1);
    // Relayed as a signal, so a handler's answer written through allowChange gets back to the bar.
    connect(Bar, &GuardedTabBar::Changing, this, &PageControl::Changing);
    connect(Bar, &GuardedTabBar::Changed, this, &PageControl::OnChanged);
}

int PageControl::AddPage(QWidget *page, const QString &caption)
{
    const int index = Stack->addWidget(page);
    // Adding the first tab makes it current at once; the page must be there by then.
    Bar->addTab(caption);
    // This is the stack's index; it fits the tab too because both append, so a tab added to the
    // bar alone would shift them apart.
    return index;
}

int PageControl::PageCount() const
{
    return Stack->count();
}

QWidget *PageControl::Page(int index) const
{
    return Stack->widget(index);
}

int PageControl::IndexOf(const QWidget *page) const
{
    return Stack->indexOf(page);
}

QString PageControl::Caption(int index) const
{
    return Bar->tabText(index);
}

void PageControl::SetCaption(int index, const QString &caption)
{
    Bar->setTabText(index, caption);
}

bool PageControl::IsTabVisible(int index) const
{
    return Bar->isTabVisible(index);
}

void PageControl::SetTabVisible(int index, bool visible)
{
    Bar->setTabVisible(index, visible);
}

int PageControl::ActivePageIndex() const
{
    return Stack->currentIndex();
}

QWidget *PageControl::ActivePage() const
{
    return Stack->currentWidget();
}

bool PageControl::SetActivePageIndex(int index)
{
    // Asks the bar rather than the stack, so a handler can refuse and the tab and page stay in
    // step.
    return Bar->RequestIndex(index);
}

bool PageControl::SetActivePage(QWidget *page)
{
    return SetActivePageIndex(IndexOf(page));
}

TabStyle PageControl::Style() const
{
    return Bar->ShapeStyle()->Shape();
}

void PageControl::SetStyle(TabStyle style)
{
    Bar->SetShape(style);
}

TabColors PageControl::Colors() const
{
    return Bar->ShapeStyle()->Colors();
}

void PageControl::SetColors(const TabColors &colors)
{
    Bar->SetColors(colors);
}

void PageControl::SetBoldCurrentTab(bool bold)
{
    Bar->SetBoldCurrentTab(bold);
}

void PageControl::OnChanged(int index)
{
    // Switched before the signal goes out, so Changed handlers already see the new page in
    // ActivePage.
    Stack->setCurrentIndex(index);
    emit Changed(index);
}
