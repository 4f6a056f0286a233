// DrawMoon: the moon picture, built from regions at twice its size and reduced.
#include "Moonage.h"
#include "ScaleBitmap.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

// The lit part of the disc in the work square of side s.
QRegion LitPart(int s, double phase)
{
    const QRegion disc(QRect(0, 0, s, s), QRegion::Ellipse);
    const QRect litHalf = phase < 0.5 ? QRect(s / 2, 0, s - s / 2, s) : QRect(0, 0, s / 2, s);
    // The terminator seen edge-on: half-width (s/2)·|cos 2π·phase|.
    const int halfWidth = s / 2;
    const int l = static_cast<int>(
        std::floor(halfWidth * (1 - std::fabs(std::cos(6.283185307179586 * phase)))));
    const QRegion inner(QRect(l, 0, s - 2 * l, s), QRegion::Ellipse);
    const QRegion half = disc & QRegion(litHalf);
    const bool crescent = phase <= 0.25 || phase >= 0.75;
    return crescent ? half - inner : half | inner;
}

} // namespace

void DrawMoon(QPainter &painter, int x, int y, int size, double phase, const QColor &litColour,
              const QColor &shadowColour, const QColor &backColour)
{
    if (size <= 0)
        return;
    const int s = 2 * size;
    QImage work(s, s, QImage::Format_BGR888);
    if (work.isNull())
        return;
    work.fill(backColour);
    {
        const QRegion disc(QRect(0, 0, s, s), QRegion::Ellipse);
        const QRegion lit = LitPart(s, phase);
        QPainter canvas(&work);
        canvas.setClipRegion(lit);
        canvas.fillRect(work.rect(), litColour);
        canvas.setClipRegion(disc ^ lit);
        canvas.fillRect(work.rect(), shadowColour);
    }
    QImage result;
    if (ScaleBitmap(work, result, 0, s / 2, s / 2, kScaleCubic))
        painter.drawImage(x, y, result);
}
