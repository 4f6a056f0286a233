/*
 * Tests ScaleBitmap's choice of target size, its pixel layout and the arithmetic of each quality
 * mode. Row builds one-pixel-high grey images and Greys reads them back as numbers, so the
 * interpolation results can be worked out by hand along a single axis.
 */
#include "ScaleBitmap.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage Row(std::initializer_list<int> greys)
{
    QImage image(static_cast<int>(greys.size()), 1, QImage::Format_BGR888);
    int x = 0;
    for (int grey : greys)
        image.setPixelColor(x++, 0, QColor(grey, grey, grey));
    return image;
}

std::vector<int> Greys(const QImage &image)
{
    // Red alone is enough, as the three channels of a grey are equal.
    std::vector<int> greys;
    for (int x = 0; x < image.width(); ++x)
        greys.push_back(image.pixelColor(x, 0).red());
    return greys;
}

TEST(ScaleBitmap, SizeRules)
{
    QImage source(100, 60, QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage target;
    // A positive factor overrides the given width and height: 100 × 60 at 0.5 becomes 50 × 30, not
    // 7 × 7. With zero or a negative factor the given size applies, and the proportions need not
    // be kept.
    ASSERT_TRUE(ScaleBitmap(source, target, 0.5, 7, 7, kScaleCubic));
    EXPECT_EQ(target.size(), QSize(50, 30));
    EXPECT_EQ(target.format(), QImage::Format_BGR888);
    ASSERT_TRUE(ScaleBitmap(source, target, 0, 33, 7, kScaleLinear));
    EXPECT_EQ(target.size(), QSize(33, 7));
    ASSERT_TRUE(ScaleBitmap(source, target, -1, 120, 200, kScaleFant));
    EXPECT_EQ(target.size(), QSize(120, 200));

    // A refused call must leave the target as it was, so this copy is compared after all the
    // failures.
    const QImage untouched = target;
    EXPECT_FALSE(ScaleBitmap(source, target, 0, 0, 10, kScaleCubic));
    EXPECT_FALSE(ScaleBitmap(source, target, 0, 10, 0, kScaleCubic));
    EXPECT_FALSE(ScaleBitmap(source, target, 0.001, 10, 10, kScaleCubic)); // rounds to 0 × 0
    EXPECT_FALSE(ScaleBitmap(QImage(), target, 1, 10, 10, kScaleCubic));
    EXPECT_FALSE(ScaleBitmap(source, target, 1e12, 10, 10, kScaleCubic));
    EXPECT_EQ(target, untouched);
}

TEST(ScaleBitmap, RowsAreBlueGreenRed)
{
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(QColor(10, 20, 30));
    QImage target;
    ASSERT_TRUE(ScaleBitmap(source, target, 2, 0, 0, kScaleNearest));
    // Doubling 3 × 2 gives 6 × 4, so row 3 is the last one.
    const uchar *line = target.constScanLine(3);
    EXPECT_EQ(line[0], 30);
    EXPECT_EQ(line[1], 20);
    EXPECT_EQ(line[2], 10);
}

TEST(ScaleBitmap, EveryModeKeepsAFlatColour)
{
    QImage source(17, 9, QImage::Format_BGR888);
    source.fill(QColor(200, 100, 50));
    // 99 is outside the run of mode numbers and must still scale.
    for (int quality : { 0, 1, 2, 3, 99 }) {
        for (const QSize size : { QSize(5, 3), QSize(17, 9), QSize(40, 31) }) {
            QImage target;
            ASSERT_TRUE(ScaleBitmap(source, target, 0, size.width(), size.height(), quality));
            for (int y = 0; y < target.height(); ++y) {
                for (int x = 0; x < target.width(); ++x)
                    ASSERT_EQ(target.pixelColor(x, y), QColor(200, 100, 50)) << quality;
            }
        }
    }
}

TEST(ScaleBitmap, Interpolation)
{
    QImage target;
    ASSERT_TRUE(ScaleBitmap(Row({ 0, 200 }), target, 2, 0, 0, kScaleNearest));
    EXPECT_EQ(Greys(target), (std::vector<int> { 0, 0, 200, 200 }));
    ASSERT_TRUE(ScaleBitmap(Row({ 10, 30, 100, 200 }), target, 0, 2, 1, kScaleLinear));
    // Each target pixel averages two source pixels: (10 + 30) / 2 = 20 and (100 + 200) / 2 = 150.
    EXPECT_EQ(Greys(target), (std::vector<int> { 20, 150 }));
    // At 2:1 the cubic weights are −1/16, 9/16, 9/16, −1/16, edges repeated.
    ASSERT_TRUE(ScaleBitmap(Row({ 16, 32, 160, 16 }), target, 0, 2, 1, kScaleCubic));
    // First pixel, with the edge 16 repeated: (-16 + 9 × 16 + 9 × 32 - 160) / 16 = 16. Second:
    // (-32 + 9 × 160 + 9 × 16 - 16) / 16 = 96.
    EXPECT_EQ(Greys(target), (std::vector<int> { 16, 96 }));
    // Fant averages the area each target pixel covers.
    ASSERT_TRUE(ScaleBitmap(Row({ 30, 60, 90 }), target, 0, 2, 1, kScaleFant));
    // Each target pixel covers one and a half source pixels: (30 + 60 / 2) / 1.5 = 40 and (60 / 2
    // + 90) / 1.5 = 80.
    EXPECT_EQ(Greys(target), (std::vector<int> { 40, 80 }));
    // Overshoot is clamped to the byte range.
    ASSERT_TRUE(ScaleBitmap(Row({ 0, 0, 255, 255, 0, 0 }), target, 0, 3, 1, kScaleCubic));
    // Unclamped, the middle pixel would be 18 × 255 / 16, about 287, and the outer ones about -16.
    for (int grey : Greys(target)) {
        EXPECT_GE(grey, 0);
        EXPECT_LE(grey, 255);
    }
}

} // namespace
