/*
 * Checks how a stored window position is moved and resized to fit the screens that are present.
 * Each row of a table gives a window and the placement expected for it; one parameterised test
 * runs them all against the same pair of screen areas, minimum size and title bar height. A
 * separate test covers an empty screen list, where the position must come back as it was.
 */
#include "ScreenFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase
{
    const char *name;
    WindowPlacement window;
    WindowPlacement expected;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of FitCase; without
// it a failing row would be printed as raw bytes.
void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

class FitOnScreensTest : public ::testing::TestWithParam<FitCase>
{
};

// Two screens side by side, the primary one with a 40 px panel at the top; minimum size
// 300 × 200, title bar 30 px.
const QList<QRect> kAreas { QRect(0, 40, 1280, 760), QRect(1280, 0, 1920, 1080) };

} // namespace

TEST_P(FitOnScreensTest, KeepsTheTitleBarReachable)
{
    const FitCase &c = GetParam();
    const WindowPlacement fitted = FitOnScreens(c.window, kAreas, QSize(300, 200), 30);
    EXPECT_EQ(fitted.Left, c.expected.Left);
    EXPECT_EQ(fitted.Top, c.expected.Top);
    EXPECT_EQ(fitted.Width, c.expected.Width);
    EXPECT_EQ(fitted.Height, c.expected.Height);
    EXPECT_EQ(fitted.WindowState, c.expected.WindowState);
}

// Written as a subtraction because 2147483648 does not fit an int, so negating it would not give
// an int constant.
constexpr int kMin = -2147483647 - 1;
constexpr int kMax = 2147483647;

// The first area ends at 40 + 760 = 800, so a top of 790 moves up to 800 - 30 = 770 to keep the
// title bar visible. A window at 1200 with width 720 has 80 px on the first screen and 640 on the
// second, so it goes to 1280. One beyond both screens goes to the primary at 1280 - 720 = 560.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitOnScreensTest,
    ::testing::Values(
        FitCase { "OnScreenUnchanged", { 300, 45, 720, 540, 2 }, { 300, 45, 720, 540, 2 } },
        FitCase { "OnSecondScreenUnchanged", { 1500, 10, 800, 600, 0 }, { 1500, 10, 800, 600, 0 } },
        FitCase { "BottomMayHangOffButNotTheTitleBar",
                  { 100, 700, 720, 540, 0 },
                  { 100, 700, 720, 540, 0 } },
        FitCase { "TitleBarBelowTheScreen", { 100, 790, 720, 540, 0 }, { 100, 770, 720, 540, 0 } },
        FitCase { "TitleBarUnderThePanel", { 100, 0, 720, 540, 0 }, { 100, 40, 720, 540, 0 } },
        FitCase { "HugeHeightNegativeTop", { 300, -500, 720, 99999, 0 }, { 300, 40, 720, 760, 0 } },
        FitCase { "RightOfEveryScreenGoesToThePrimary",
                  { 5000, 100, 720, 540, 0 },
                  { 560, 100, 720, 540, 0 } },
        FitCase {
            "MostlyOnTheSecondScreen", { 1200, 100, 720, 540, 0 }, { 1280, 100, 720, 540, 0 } },
        FitCase { "TooSmallGrowsToTheMinimum", { 10, 50, 0, -5, 0 }, { 10, 50, 300, 200, 0 } },
        FitCase { "ExtremeValues", { kMax, kMin, kMin, kMax, 0 }, { 980, 40, 300, 760, 0 } },
        FitCase {
            "ExtremeValuesOtherWay", { kMin, kMax, kMax, kMin, 0 }, { 0, 770, 1280, 200, 0 } }),
    [](const auto &p) { return std::string(p.param.name); });

TEST(FitOnScreens, WithoutScreensNothingChanges)
{
    const WindowPlacement window { -9000, 99999, 5, 5, 0 };
    const WindowPlacement fitted = FitOnScreens(window, {}, QSize(300, 200), 30);
    EXPECT_EQ(fitted.Left, -9000);
    EXPECT_EQ(fitted.Top, 99999);
}
