/*
 * Checks colours as they appear on screen: ScreenPixel reads one at a global point, and
 * CoverOverlay darkens a window by its alpha. Both tests use a window of one known colour, so the
 * expected values can be worked out.
 */
#include "CoverOverlay.h"
#include "ScreenPixel.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// The window has no parent, so the caller must delete it.
QWidget *FilledWindow(const QColor &color)
{
    auto *window = new QWidget;
    window->setAutoFillBackground(true);
    QPalette colors = window->palette();
    colors.setColor(QPalette::Window, color);
    window->setPalette(colors);
    window->setGeometry(50, 60, 200, 150);
    return window;
}

} // namespace

TEST(ScreenPixel, ReadsTheColourUnderAPoint)
{
    std::unique_ptr<QWidget> window(FilledWindow(QColor(200, 30, 40)));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const std::optional<QColor> colour = ScreenPixel(window->mapToGlobal(QPoint(100, 75)));
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(*colour, QColor(200, 30, 40));
    // A point outside every screen gives no colour.
    EXPECT_EQ(ScreenPixel(QPoint(-50000, -50000)), std::nullopt);
}

// Half-transparent black over red reads back as half the red, and the cover keeps to the
// window's size.
TEST(CoverOverlay, DarkensTheWholeClientArea)
{
    std::unique_ptr<QWidget> window(FilledWindow(QColor(200, 30, 40)));
    auto *cover = new CoverOverlay(window.get());
    window->show();
    // 128 + 256 is 384, whose low byte is 128.
    cover->SetAlpha(128 + 256); // only the low byte counts
    EXPECT_EQ(cover->Alpha(), 128);
    cover->ShowCover();
    window->resize(300, 200);
    EXPECT_EQ(cover->geometry(), window->rect());
    // This point lies outside the first size of 200 by 150, so it is dark only if the cover
    // followed the resize.
    const QColor dark = window->grab().toImage().pixelColor(250, 180);
    // 200 * (1 - 128/255) is about 99.6, so rounding needs the tolerance of 1.
    EXPECT_NEAR(dark.red(), 100, 1);
    EXPECT_NEAR(dark.green(), 15, 1);
    EXPECT_NEAR(dark.blue(), 20, 1);
    cover->HideCover();
    EXPECT_EQ(window->grab().toImage().pixelColor(250, 180), QColor(200, 30, 40));
}
