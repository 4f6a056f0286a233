/*
 * Reads one screen pixel by grabbing a 1 by 1 image.
 */
#include "ScreenPixel.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

std::optional<QColor> ScreenPixel(const QPoint &globalPosition)
{
    QScreen *screen = QGuiApplication::screenAt(globalPosition);
    if (screen == nullptr)
        return std::nullopt;
    // grabWindow(0) takes coordinates relative to the screen's own origin.
    const QPoint local = globalPosition - screen->geometry().topLeft();
    // On a screen whose origin is (1920, 0), the global point (1930, 5) is grabbed at (10, 5).
    const QPixmap pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (pixel.isNull())
        return std::nullopt;
    return pixel.toImage().pixelColor(0, 0);
}
