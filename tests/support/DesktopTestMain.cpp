// Test entry of the real-desktop lane: a private Xvfb with openbox, and a QApplication on
// the xcb platform on it. Child processes (the program itself) inherit the display.
#include "DesktopSession.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery only lists the tests; it needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return RUN_ALL_TESTS();
    }
    // A program process that a test starts shares the test's desktop.
    DesktopSession desktop;
    QString display = qEnvironmentVariable("LV_DESKTOP_DISPLAY");
    if (display.isEmpty()) {
        QString error;
        if (!desktop.Start(&error)) {
            std::fprintf(stderr, "No desktop for the tests: %s\n", qPrintable(error));
            return 1;
        }
        display = desktop.Display();
        qputenv("LV_DESKTOP_DISPLAY", display.toLocal8Bit());
    }
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    int result = 1;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
