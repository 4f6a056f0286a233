#include "TabShapeStyle.h"
#include "GuardedTabBar.h"
#include "PageControl.h"
#include "TabControl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TEST(TabShape, StylesByIndexAndName)
{
    EXPECT_EQ(TabStyleFromIndex(0), TabStyle::BackSlant);
    EXPECT_EQ(TabStyleFromIndex(5), TabStyle::SquareCorners);
    EXPECT_EQ(TabStyleFromIndex(-1), std::nullopt);
    EXPECT_EQ(TabStyleFromIndex(6), std::nullopt);
    EXPECT_EQ(TabStyleName(TabStyle::DoubleSlant), u"DoubleSlant"_s);
    EXPECT_EQ(TabStyleName(TabStyle::SingleSlant), u"SingleSlant"_s);
}

// Tabs at the bottom are the tabs on top mirrored top to bottom, point for point.
TEST(TabShape, BottomOutlineMirrorsTheTopOne)
{
    const int left = 4, right = 64, top = 2, bottom = 20;
    for (int i = 0; i < kTabStyleCount; ++i) {
        const TabStyle style = *TabStyleFromIndex(i);
        const QPolygon up = TabShapePolygon(style, left, right, top, bottom);
        const QPolygon down = TabShapePolygon(style, left, right, bottom, top);
        ASSERT_EQ(up.size(), down.size()) << i;
        for (int p = 0; p < up.size(); ++p) {
            EXPECT_EQ(up[p].x(), down[p].x()) << i;
            EXPECT_EQ(up[p].y() - top, bottom - down[p].y()) << i;
        }
    }
    // The slant of a slanted tab is as deep as the tab is high.
    EXPECT_EQ(TabShapePolygon(TabStyle::DoubleSlant, left, right, top, bottom),
              QPolygon({ { 4, 20 }, { 22, 2 }, { 46, 2 }, { 64, 20 } }));
}

// All six shapes on top and at the bottom, with colours and the bold current tab, saved
// for a look; the current tab's face must be its own colour.
TEST(TabShape, SixShapesPaint)
{
    QWidget sheet;
    auto *layout = new QVBoxLayout(&sheet);
    const TabColors colors { QColor(255, 255, 255), QColor(0xC0, 0xD0, 0xE8), QColor(0, 0, 128),
                             QColor(0, 0, 0), QColor(0x60, 0x60, 0x60) };
    std::vector<PageControl *> controls;
    for (int i = 0; i < kTabStyleCount; ++i) {
        auto *pages = new PageControl(&sheet);
        for (const QString &caption : { u"週間予定"_s, u"メモ"_s, u"検索"_s, u"設定"_s })
            pages->AddPage(new QLabel(TabStyleName(*TabStyleFromIndex(i))), caption);
        pages->SetStyle(*TabStyleFromIndex(i));
        pages->SetColors(colors);
        pages->SetActivePageIndex(1);
        layout->addWidget(pages);
        controls.push_back(pages);
        auto *tabs = new TabControl(&sheet);
        for (const QString &caption : { u"予定1"_s, u"予定2"_s, u"記念日"_s, u"暦情報"_s })
            tabs->AddTab(caption);
        tabs->SetTabsAtBottom(true);
        tabs->SetStyle(*TabStyleFromIndex(i));
        tabs->SetColors(colors);
        layout->addWidget(tabs);
    }
    sheet.resize(420, 720);
    sheet.show();
    const QImage shot = sheet.grab().toImage();
    const QString out = QDir::temp().filePath(u"lv_tab_shapes.png"_s);
    shot.save(out);

    for (PageControl *pages : controls) {
        const QRect tab = pages->TabBar()->tabRect(1);
        const QPoint inside
            = pages->TabBar()->mapTo(&sheet, QPoint(tab.center().x(), tab.bottom() - 2));
        EXPECT_EQ(shot.pixelColor(inside), colors.Selected)
            << TabStyleName(pages->Style()).toStdString();
    }
}
