// What the process sets up before the first window: Qt's own texts in Japanese, the
// Windows font names of stored settings mapped onto installed Japanese fonts, and the
// application font (without a desktop the default would have no Japanese glyphs).
#pragma once

#include "ProgramFonts.h"

class QCoreApplication;

// Loads Qt's Japanese translation (standard buttons read "はい"/"いいえ"); false when it
// is not installed, which leaves Qt's English texts.
bool LoadQtTranslation(QCoreApplication &application);
