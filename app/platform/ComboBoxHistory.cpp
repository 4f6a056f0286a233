/*
 * Keeps a combo box's items as a newest-first list without adding case variants of one text.
 */
#include "ComboBoxHistory.h"

#include <QComboBox>

void AddToHistory(QComboBox *comboBox, const QString &text)
{
    if (text.isEmpty())
        return;
    // With "abc" in front, "abc" changes nothing, while "ABC" replaces it, so the latest spelling
    // stays.
    if (comboBox->count() == 0 || comboBox->itemText(0) != text) {
        for (int i = 0; i < comboBox->count(); ++i) {
            if (comboBox->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                comboBox->removeItem(i);
                break;
            }
        }
        comboBox->insertItem(0, text);
    }
    comboBox->setCurrentIndex(0);
    if (comboBox->isEditable())
        comboBox->setEditText(text);
}
