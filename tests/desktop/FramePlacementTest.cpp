// Outer bounds under a window manager: what is placed is what is read back, cycle after
// cycle, for a new window each time (the main window) and for one shown again and again
// (the notice).
#include "FramePlacement.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QTest>

namespace {

// Waits for the window manager to frame the window and the size correction to land.
bool SettlesAt(const FramePlacement &placement, const QRect &bounds)
{
    return QTest::qWaitFor([&] { return placement.Bounds() == bounds; }, 20000);
}

} // namespace

TEST(FramePlacement, NewWindowEachStartKeepsItsBounds)
{
    const QRect bounds(300, 45, 720, 540);
    for (int cycle = 0; cycle < 10; ++cycle) {
        QMainWindow window;
        FramePlacement placement(&window);
        placement.Place(bounds);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(SettlesAt(placement, bounds))
            << "cycle " << cycle << ": " << placement.Bounds().x() << ',' << placement.Bounds().y()
            << ' ' << placement.Bounds().width() << 'x' << placement.Bounds().height();
        EXPECT_FALSE(placement.FrameMargins().isNull()) << "the window manager framed it";
        EXPECT_LT(window.width(), bounds.width()) << "the client lies inside the frame";
    }
}

TEST(FramePlacement, WindowShownAgainKeepsItsBounds)
{
    QDialog notice;
    FramePlacement placement(&notice);
    QRect bounds(60, 70, 320, 320);
    for (int cycle = 0; cycle < 10; ++cycle) {
        placement.Place(bounds);
        notice.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
        ASSERT_TRUE(SettlesAt(placement, bounds)) << "cycle " << cycle;
        notice.hide();
        bounds = placement.Bounds();
    }
}

TEST(FramePlacement, MaximisedWindowReportsTheBoundsItReturnsTo)
{
    const QRect bounds(200, 100, 640, 480);
    QMainWindow window;
    FramePlacement placement(&window);
    placement.Place(bounds);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, 20000));
    EXPECT_EQ(placement.Bounds(), bounds);
    window.showNormal();
    EXPECT_TRUE(SettlesAt(placement, bounds));
}
