// The font that text set in a given font is actually drawn in. Settings keep Windows
// family names, which the font system resolves to an installed substitute; a font dialog
// must open on what the user sees, or it falls back to some unrelated family and OK would
// write that.
#pragma once

#include <QFont>

// The resolved family with the requested size, weight and slant (a style the family lacks
// is synthesised on screen, so it is still the style in use).
QFont FontInUse(const QFont &font);

// Whether two fonts draw the same: family, size, bold and italic.
bool SameFontInUse(const QFont &a, const QFont &b);
