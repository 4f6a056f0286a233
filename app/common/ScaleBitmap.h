// A general bitmap resize on 24-bit images (blue-green-red rows).
#pragma once

class QImage;

// Interpolation modes of ScaleBitmap; any other quality value is nearest neighbour.
enum ScaleQuality : int {
    kScaleNearest = 0,
    kScaleLinear = 1,
    kScaleCubic = 2,
    kScaleFant = 3, // area averaging
};

// Resizes source into target (Format_BGR888). When scale > 0 the size is trunc(scale ×
// source size) and width and height are ignored; otherwise it is width × height. False,
// target untouched, when the size is empty or the image cannot be made.
bool ScaleBitmap(const QImage &source, QImage &target, double scale, int width, int height,
                 int quality);
