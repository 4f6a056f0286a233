// The history of an editable combo box, newest first.
#pragma once

#include <QString>

class QComboBox;

// Moves the text to the front of the combo box's items (case-insensitive match) and shows
// it in the edit field; an empty text does nothing.
void AddToHistory(QComboBox *comboBox, const QString &text);
