#include "Moonage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

namespace {

const QColor kLit(250, 220, 60);
const QColor kShadow(20, 30, 90);
const QColor kBack(0, 128, 0);
constexpr int kSize = 40;

QImage Moon(double phase, int size = kSize, const QColor &lit = kLit)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    DrawMoon(painter, 0, 0, size, phase, lit, kShadow, kBack);
    return image;
}

struct PhaseCase
{
    const char *name;
    double phase;
    QColor left; // a pixel a quarter in from the left on the middle row
    QColor right; // a quarter in from the right
};

void PrintTo(const PhaseCase &c, std::ostream *os)
{
    *os << c.name;
}

class MoonPicture : public testing::TestWithParam<PhaseCase>
{
};

TEST_P(MoonPicture, LitAndShadowHalves)
{
    const PhaseCase &c = GetParam();
    const QImage image = Moon(c.phase);
    EXPECT_EQ(image.pixelColor(kSize / 4, kSize / 2), c.left);
    EXPECT_EQ(image.pixelColor(kSize * 3 / 4, kSize / 2), c.right);
    EXPECT_EQ(image.pixelColor(0, 0), kBack);
    EXPECT_EQ(image.pixelColor(kSize - 1, kSize - 1), kBack);
}

INSTANTIATE_TEST_SUITE_P(Phases, MoonPicture,
                         testing::Values(PhaseCase { "New", 0.0, kShadow, kShadow },
                                         PhaseCase { "FirstQuarter", 0.25, kShadow, kLit },
                                         PhaseCase { "Full", 0.5, kLit, kLit },
                                         PhaseCase { "LastQuarter", 0.75, kLit, kShadow },
                                         PhaseCase { "WaxingGibbous", 0.4, kLit, kLit },
                                         PhaseCase { "WaningCrescent", 0.9, kShadow, kShadow }),
                         [](const auto &p) { return std::string(p.param.name); });

// A crescent is lit on the right while waxing and on the left while waning.
TEST(MoonPictureSides, CrescentSide)
{
    const int row = kSize / 2;
    const QImage waxing = Moon(0.1);
    EXPECT_EQ(waxing.pixelColor(kSize - 3, row), kLit);
    EXPECT_EQ(waxing.pixelColor(2, row), kShadow);
    const QImage waning = Moon(0.9);
    EXPECT_EQ(waning.pixelColor(2, row), kLit);
    EXPECT_EQ(waning.pixelColor(kSize - 3, row), kShadow);
}

TEST(MoonPictureSides, DrawsAtItsPlaceOnly)
{
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        DrawMoon(painter, 10, 5, 16, 0.5, kLit, kShadow, kBack);
        DrawMoon(painter, 0, 25, 1, 0.5, kLit, kShadow, kBack); // a 2 × 2 work square
        DrawMoon(painter, 0, 0, 0, 0.5, kLit, kShadow, kBack); // nothing
    }
    EXPECT_EQ(image.pixelColor(9, 13), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(10, 5), kBack);
    EXPECT_EQ(image.pixelColor(18, 13), kLit);
    EXPECT_EQ(image.pixelColor(26, 13), QColor(Qt::magenta));
    EXPECT_NE(image.pixelColor(0, 25), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(1, 25), QColor(Qt::magenta));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::magenta));
}

} // namespace

// Pictures are kept between paints: one drawn again, after others of other phases, sizes and
// colours, is the same as when it was first drawn, and a change of colour is never missed.
TEST(MoonPictureSides, DrawnAgainIsTheSamePicture)
{
    const QColor red(200, 0, 0);
    const QImage first = Moon(0.3);
    const QImage firstRed = Moon(0.3, kSize, red);
    EXPECT_NE(first, firstRed);
    EXPECT_EQ(firstRed.pixelColor(3 * kSize / 4, kSize / 2), red);
    // More other moons than a month and a week hold.
    for (int day = 0; day < 200; ++day)
        Moon(day / 200.0, 20 + day % 3);
    EXPECT_EQ(Moon(0.3), first);
    EXPECT_EQ(Moon(0.3, kSize, red), firstRed);
}
