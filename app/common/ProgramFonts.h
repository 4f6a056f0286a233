// The fonts every part of the program starts from: the Windows font names that settings
// files hold, mapped onto the installed Japanese fonts, and the default font.
#pragma once

class QFont;

// Maps the Windows font names that settings files hold onto the installed fonts.
void InstallFontSubstitutes();

// The font of the program's windows unless a setting says otherwise.
QFont DefaultApplicationFont();
