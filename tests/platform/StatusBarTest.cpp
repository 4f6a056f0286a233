/*
 * Puts StatusPane children on a GradientStatusBar, shows it and checks pane positions, painted
 * pixels and the double-click signal. Each test makes its own bar and gets the panes from AddPane
 * as plain pointers, which it uses only while that bar lives. Widths, captions and colours are set
 * first, and positions are read or clicked after the bar is shown and events have run.
 */
#include "GradientStatusBar.h"
#include "StatusPane.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

TEST(GradientStatusBar, PanesShareTheWidthAndTheRestFills)
{
    GradientStatusBar bar;
    StatusPane *clock = bar.AddPane(u"RzStatusPane1"_s);
    StatusPane *days = bar.AddPane(u"RzStatusPane2"_s);
    StatusPane *counts = bar.AddPane(u"RzStatusPane3"_s);
    clock->SetPaneWidth(150);
    days->SetPaneWidth(80);
    days->SetTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->SetFillRest(true);
    bar.setFixedHeight(19);
    bar.resize(500, 19);
    bar.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(bar.PaneCount(), 3);
    EXPECT_EQ(bar.Pane(1), days);
    EXPECT_EQ(bar.findChild<StatusPane *>(u"RzStatusPane3"_s), counts);
    EXPECT_EQ(clock->geometry().left(), 0);
    EXPECT_EQ(days->geometry().left(), 150);
    // Panes sit edge to edge: 150 + 80 = 230, and the filling pane takes the remaining 500 - 230 =
    // 270.
    EXPECT_EQ(counts->geometry().left(), 230);
    EXPECT_EQ(counts->width(), 270);
}

TEST(GradientStatusBar, GradientColoursAndFontColourReachThePanes)
{
    GradientStatusBar bar;
    StatusPane *pane = bar.AddPane(u"RzStatusPane1"_s);
    pane->SetPaneWidth(120);
    pane->SetCaption(u"12:00  月齢 3.00"_s);
    // With both ends of the gradient alike, a pixel's colour does not depend on where it is
    // sampled.
    bar.SetGradientColors(QColor(0, 128, 0), QColor(0, 128, 0));
    bar.SetFontColor(QColor(255, 0, 0));
    bar.resize(300, 19);
    bar.show();

    EXPECT_EQ(pane->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QImage shot = bar.grab().toImage();
    EXPECT_EQ(shot.pixelColor(200, 10), QColor(0, 128, 0));
    bool redText = false;
    // Glyph positions depend on the font, so any clearly red pixel will do. The green background,
    // with red at 0, cannot pass for text.
    for (int x = 0; x < 120 && !redText; ++x)
        for (int y = 0; y < 19 && !redText; ++y)
            redText = shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 60;
    EXPECT_TRUE(redText);
}

TEST(StatusPane, DoubleClickReportsThePositionInThePane)
{
    GradientStatusBar bar;
    bar.AddPane(u"RzStatusPane1"_s)->SetPaneWidth(100);
    StatusPane *counts = bar.AddPane(u"RzStatusPane3"_s);
    counts->SetFillRest(true);
    counts->SetCaption(u"<25/03/01> まで10日"_s);
    bar.resize(400, 19);
    bar.show();
    QCoreApplication::processEvents();

    QSignalSpy clicks(counts, &StatusPane::DoubleClicked);
    QTest::mouseDClick(counts, Qt::LeftButton, {}, QPoint(37, 9));
    ASSERT_EQ(clicks.count(), 1);
    // The pane starts at x = 100, so in the bar's coordinates the same click would be at 137.
    EXPECT_EQ(clicks.at(0).at(0).toPoint(), QPoint(37, 9));
    EXPECT_EQ(counts->Caption(), u"<25/03/01> まで10日"_s);
}
