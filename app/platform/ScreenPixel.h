// The colour of the screen under a point in global coordinates.
#pragma once

#include <QColor>
#include <QPoint>

#include <optional>

// Nullopt when no screen holds the point or the screen cannot be read.
std::optional<QColor> ScreenPixel(const QPoint &globalPosition);
