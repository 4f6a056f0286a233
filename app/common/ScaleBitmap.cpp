/*
 * Resizes an image in two passes, first along the rows and then along the columns, which needs far
 * fewer multiplications than weighting a whole neighbourhood for each pixel. For each axis,
 * AxisTable collects from AxisWeights which source pixels feed a target pixel and how strongly.
 * The weights of one target pixel sum to 1 apart from rounding, so a flat area keeps its colour.
 * Values stay in double precision between the passes and are rounded once, in ToByte.
 */
#include "ScaleBitmap.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// How much one source pixel adds to one target pixel along an axis.
struct Contribution
{
    int Index;
    double Weight;
};
using Contributions = std::vector<std::vector<Contribution>>;

// Keys' cubic convolution kernel with a = −0.5.
double CubicWeight(double x)
{
    // The kernel is symmetric. It gives 0.5625 at 0.5 and −0.0625 at 1.5, so a point midway
    // between two pixels gets −0.0625, 0.5625, 0.5625 and −0.0625, which sum to 1.
    x = std::fabs(x);
    if (x < 1)
        return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2)
        return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

// Sampling of the source at target pixel centres, with edge pixels repeated outwards.
// Linear and cubic interpolate between neighbours at every ratio (no widening when
// reducing); Fant averages the source area each target pixel covers.
std::vector<Contribution> AxisWeights(int target, int sourceSize, int targetSize, int quality)
{
    const double ratio = static_cast<double>(sourceSize) / targetSize;
    const auto clamp = [sourceSize](int i) { return std::clamp(i, 0, sourceSize - 1); };
    std::vector<Contribution> weights;
    switch (quality) {
    case kScaleLinear:
    case kScaleCubic: {
        // Pixel i has its centre at i + 0.5, hence the two shifts by a half. From 4 pixels to 2
        // the ratio is 2 and target 0 lands on 0.5: base 0 and f 0.5, so linear mixes pixels 0 and
        // 1 equally.
        const double centre = (target + 0.5) * ratio - 0.5;
        // A plain cast would round towards zero. From 2 pixels to 4 the first centre is −0.25,
        // which needs base −1 and f 0.75.
        const int base = static_cast<int>(std::floor(centre));
        const double f = centre - base;
        if (quality == kScaleLinear) {
            weights = { { clamp(base), 1 - f }, { clamp(base + 1), f } };
        } else {
            // Near an edge, clamping lists the same pixel more than once; its weights simply add
            // up.
            for (int k = -1; k <= 2; ++k)
                weights.push_back({ clamp(base + k), CubicWeight(k - f) });
        }
        break;
    }
    case kScaleFant: {
        const double from = target * ratio;
        const double to = (target + 1) * ratio;
        // From 3 pixels to 2 the ratio is 1.5: target 0 covers all of pixel 0 and half of pixel 1,
        // giving weights 2/3 and 1/3. The bound on sourceSize holds even if rounding puts `to`
        // slightly past the last pixel.
        for (int i = static_cast<int>(std::floor(from)); i < to && i < sourceSize; ++i) {
            const double covered = std::min<double>(i + 1, to) - std::max<double>(i, from);
            if (covered > 0)
                weights.push_back({ i, covered / ratio });
        }
        break;
    }
    default:
        // Takes the source pixel under the target's centre: from 4 pixels to 2, these are pixels 1
        // and 3.
        weights = { { clamp(static_cast<int>(std::floor((target + 0.5) * ratio))), 1.0 } };
        break;
    }
    return weights;
}

Contributions AxisTable(int sourceSize, int targetSize, int quality)
{
    Contributions table(static_cast<size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i)
        table[static_cast<size_t>(i)] = AxisWeights(i, sourceSize, targetSize, quality);
    return table;
}

unsigned char ToByte(double value)
{
    // Cubic weights can be negative, so sums near a sharp edge can leave 0 to 255; they are
    // clamped, as a bare cast would wrap them.
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

bool ScaleBitmap(const QImage &source, QImage &target, double scale, int width, int height,
                 int quality)
{
    if (scale > 0) {
        // A size beyond int is no image we could make.
        const double scaledWidth = std::trunc(scale * source.width());
        const double scaledHeight = std::trunc(scale * source.height());
        if (scaledWidth > std::numeric_limits<int>::max()
            || scaledHeight > std::numeric_limits<int>::max())
            return false;
        width = static_cast<int>(scaledWidth);
        height = static_cast<int>(scaledHeight);
    }
    // A small scale ends here too: 3 pixels at 0.25 truncate to a width of 0.
    if (width <= 0 || height <= 0 || source.isNull())
        return false;
    const QImage input = source.convertToFormat(QImage::Format_BGR888);
    QImage output(width, height, QImage::Format_BGR888);
    if (input.isNull() || output.isNull())
        return false;

    const int sourceWidth = input.width();
    const int sourceHeight = input.height();
    const Contributions columns = AxisTable(sourceWidth, width, quality);
    const Contributions rows = AxisTable(sourceHeight, height, quality);

    // Horizontal pass into a wide buffer of source rows, then the vertical pass.
    std::vector<double> wide(static_cast<size_t>(sourceHeight) * width * 3);
    for (int y = 0; y < sourceHeight; ++y) {
        const uchar *line = input.constScanLine(y);
        double *out = &wide[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            double b = 0, g = 0, r = 0;
            for (const Contribution &c : columns[static_cast<size_t>(x)]) {
                const uchar *pixel = line + 3 * c.Index;
                b += c.Weight * pixel[0];
                g += c.Weight * pixel[1];
                r += c.Weight * pixel[2];
            }
            out[3 * x] = b;
            out[3 * x + 1] = g;
            out[3 * x + 2] = r;
        }
    }
    for (int y = 0; y < height; ++y) {
        uchar *line = output.scanLine(y);
        // Runs over single channel values, since blue, green and red share the weights of the row.
        for (int x = 0; x < width * 3; ++x) {
            double value = 0;
            for (const Contribution &c : rows[static_cast<size_t>(y)])
                value += c.Weight * wide[static_cast<size_t>(c.Index) * width * 3 + x];
            line[x] = ToByte(value);
        }
    }
    // Assigned last, so that a failure leaves target alone and the same image may serve as source
    // and target.
    target = output;
    return true;
}
