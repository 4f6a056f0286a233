/*
 * Checks how PageControl and TabControl change their current tab, by a click or from code. Both
 * follow the same path: Changing is raised while the old tab is still current and may refuse
 * through its bool pointer, then the switch is made, then Changed is raised. The tests record
 * these signals and compare them with the tab that is current at that moment.
 */
#include "PageControl.h"
#include "GuardedTabBar.h"
#include "TabControl.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct ThreePages
{
    PageControl Control;
    QLabel *Pages[3];

    ThreePages()
    {
        const QString captions[] = { u"週間予定"_s, u"メモ"_s, u"検索"_s };
        for (int i = 0; i < 3; ++i) {
            Pages[i] = new QLabel(captions[i]);
            Control.AddPage(Pages[i], captions[i]);
        }
        Control.resize(400, 200);
        Control.show();
    }

    // Clicks the middle of the tab on the bar itself, so the change takes the user's way and not
    // that of SetActivePageIndex.
    void ClickTab(int index)
    {
        GuardedTabBar *bar = Control.TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

} // namespace

TEST(PageControl, ChangingSeesTheOldPageAndCanRefuseClickOrCode)
{
    ThreePages pages;
    ASSERT_EQ(pages.Control.ActivePageIndex(), 0);
    QSignalSpy changed(&pages.Control, &PageControl::Changed);
    // Filled inside the handler, because only there can it be seen that the old page is still
    // active while the question is asked.
    QWidget *pageDuringChanging = nullptr;
    int askedFor = -1;
    QObject::connect(&pages.Control, &PageControl::Changing, [&](int newIndex, bool *allow) {
        askedFor = newIndex;
        pageDuringChanging = pages.Control.ActivePage();
        *allow = false;
    });

    pages.ClickTab(2);
    EXPECT_EQ(askedFor, 2);
    EXPECT_EQ(pageDuringChanging, pages.Pages[0]);
    EXPECT_EQ(pages.Control.ActivePageIndex(), 0);
    // The tab bar must go back with the page; otherwise it would mark tab 2 above page 0.
    EXPECT_EQ(pages.Control.TabBar()->currentIndex(), 0);

    askedFor = -1;
    EXPECT_FALSE(pages.Control.SetActivePageIndex(1));
    EXPECT_EQ(askedFor, 1);
    EXPECT_EQ(pages.Control.ActivePage(), pages.Pages[0]);
    EXPECT_EQ(changed.count(), 0);
}

TEST(PageControl, AllowedChangeSwitchesThePageThenSignalsChanged)
{
    ThreePages pages;
    QStringList order;
    QObject::connect(&pages.Control, &PageControl::Changing,
                     [&](int newIndex, bool *) { order << u"changing %1"_s.arg(newIndex); });
    QObject::connect(&pages.Control, &PageControl::Changed, [&](int index) {
        // Notes the active index as well as the signal's own, which shows that the switch is
        // already done when Changed arrives.
        order << u"changed %1 on %2"_s.arg(index).arg(pages.Control.ActivePageIndex());
    });

    pages.ClickTab(1);
    EXPECT_TRUE(pages.Control.SetActivePage(pages.Pages[2]));
    EXPECT_FALSE(pages.Control.SetActivePage(pages.Pages[2])); // already there: no events
    // Two changes give four entries; the repeated SetActivePage adds none.
    EXPECT_EQ(order,
              (QStringList { u"changing 1"_s, u"changed 1 on 1"_s, u"changing 2"_s,
                             u"changed 2 on 2"_s }));
    EXPECT_TRUE(pages.Pages[2]->isVisible());
    EXPECT_FALSE(pages.Pages[0]->isVisible());
}

TEST(PageControl, HiddenTabsCannotBeChosenAndHidingTheCurrentOneMovesOn)
{
    ThreePages pages;
    pages.Control.SetTabVisible(1, false);
    EXPECT_FALSE(pages.Control.IsTabVisible(1));
    // A hidden tab is refused from code too, and the current page stays.
    EXPECT_FALSE(pages.Control.SetActivePageIndex(1));
    EXPECT_EQ(pages.Control.ActivePageIndex(), 0);

    // Has to come before the refusing handler is connected, which would block this change as well.
    ASSERT_TRUE(pages.Control.SetActivePageIndex(2));
    // Even a handler that refuses every change cannot keep a hidden page.
    QObject::connect(&pages.Control, &PageControl::Changing,
                     [](int, bool *allow) { *allow = false; });
    pages.Control.SetTabVisible(2, false);
    // Page 1 is still hidden, so page 0 is the only one left to move to.
    EXPECT_EQ(pages.Control.ActivePageIndex(), 0);

    pages.Control.SetTabVisible(1, true);
    pages.Control.SetCaption(1, u"メモ帳"_s);
    EXPECT_EQ(pages.Control.Caption(1), u"メモ帳"_s);
    EXPECT_TRUE(pages.Control.IsTabVisible(1));
}

TEST(TabControl, SettingTheIndexFromCodeRaisesChangingAndChangeLikeAClick)
{
    TabControl tabs;
    for (const QString &caption : { u"予定1"_s, u"予定2"_s, u"記念日"_s, u"暦情報"_s })
        tabs.AddTab(caption);
    tabs.SetTabsAtBottom(true);
    tabs.show();
    EXPECT_TRUE(tabs.TabsAtBottom());
    EXPECT_EQ(tabs.TabBar()->shape(), QTabBar::RoundedSouth);

    QStringList order;
    bool refuse = false;
    QObject::connect(&tabs, &TabControl::Changing, [&](int newIndex, bool *allow) {
        order << u"changing %1 from %2"_s.arg(newIndex).arg(tabs.TabIndex());
        *allow = !refuse;
    });
    QObject::connect(&tabs, &TabControl::Changed,
                     [&](int index) { order << u"changed %1"_s.arg(index); });

    EXPECT_TRUE(tabs.SetTabIndex(3));
    // The tab is already current, so this returns false and raises no signal.
    EXPECT_FALSE(tabs.SetTabIndex(3));
    // Four tabs have the indexes 0 to 3, so 4 is out of range and is turned down before Changing
    // is raised.
    EXPECT_FALSE(tabs.SetTabIndex(4));
    refuse = true;
    EXPECT_FALSE(tabs.SetTabIndex(1));
    EXPECT_EQ(tabs.TabIndex(), 3);
    refuse = false;
    GuardedTabBar *bar = tabs.TabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    // The refused change to 1 leaves a "changing" without a "changed", and the click on tab 0 then
    // still starts from 3.
    EXPECT_EQ(order,
              (QStringList { u"changing 3 from 0"_s, u"changed 3"_s, u"changing 1 from 3"_s,
                             u"changing 0 from 3"_s, u"changed 0"_s }));
    EXPECT_EQ(tabs.TabIndex(), 0);
}
