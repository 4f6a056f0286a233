// The lane itself: without a window manager every placement test here would pass on a
// frameless window and prove nothing.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

TEST(DesktopLane, WindowManagerFramesAndActivatesWindows)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget window;
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }))
        << "no frame: openbox does not manage the window";
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}
