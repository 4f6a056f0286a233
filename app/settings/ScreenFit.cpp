/*
 * Picks the screen area that shares the most surface with the window, fits the size to it, and
 * only then clamps the position, whose limits depend on the fitted size.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace {

// Stored bounds may hold any int: all arithmetic is done in 64 bits.
qint64 Overlap(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength)
{
    // A span from 1900 with length 200 shares 20 with an area from 0 to 1920; separate spans or a
    // negative length give 0.
    return std::max<qint64>(0,
                            std::min(start + std::max<qint64>(0, length), areaStart + areaLength)
                                - std::max(start, areaStart));
}

qint64 Clamp(qint64 value, qint64 low, qint64 high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

WindowPlacement FitOnScreens(const WindowPlacement &window, const QList<QRect> &areas,
                             const QSize &minimum, int titleBarHeight)
{
    if (areas.isEmpty())
        return window;
    QRect area = areas.front();
    qint64 bestShare = 0;
    for (const QRect &candidate : areas) {
        const qint64 share = Overlap(window.Left, window.Width, candidate.left(), candidate.width())
            * Overlap(window.Top, window.Height, candidate.top(), candidate.height());
        // Strictly greater, so the earlier area wins a tie and the first one stays when nothing
        // overlaps.
        if (share > bestShare) {
            bestShare = share;
            area = candidate;
        }
    }
    WindowPlacement fitted = window;
    // The area's limit is applied last, so it wins over the minimum on a small screen.
    const qint64 width = std::min<qint64>(std::max(window.Width, minimum.width()), area.width());
    const qint64 height
        = std::min<qint64>(std::max(window.Height, minimum.height()), area.height());
    const qint64 titleBar = std::min<qint64>(titleBarHeight, height);
    fitted.Width = int(width);
    fitted.Height = int(height);
    fitted.Left = int(Clamp(window.Left, area.left(), qint64(area.left()) + area.width() - width));
    // Vertically only the title bar is held inside; the rest of the window may hang below the
    // area.
    fitted.Top = int(Clamp(window.Top, area.top(), qint64(area.top()) + area.height() - titleBar));
    return fitted;
}
