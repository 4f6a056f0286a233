// Keeps stored window bounds usable on the screens there are now: a hand-edited settings
// file, or a monitor that was unplugged, must not leave a window whose title bar cannot be
// reached.
#pragma once

#include "UsrIniFile.h"

#include <QList>
#include <QRect>
#include <QSize>

// The outer bounds of window (its state is kept) fitted to the available areas of the
// screens (primary first): the size is at least minimum and at most the area of the screen
// the window lies on most (the primary one when it lies on none), and the window is moved
// as little as needed for its title bar, the top titleBarHeight pixels, to lie wholly on
// that screen. Without areas the bounds come back unchanged.
WindowPlacement FitOnScreens(const WindowPlacement &window, const QList<QRect> &areas,
                             const QSize &minimum, int titleBarHeight);
