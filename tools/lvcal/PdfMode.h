// lvcal --pdf FILE ...: the calendar as PDF pages, written by lvcal-pdf beside lvcal, which
// paints with QtGui (lvcal itself loads no GUI library). It takes --notes as a modifier, so
// it comes before the notes mode.
#pragma once

#include "LvcalMode.h"

extern const LvcalMode kPdfMode;
