// The file dialogs of the schedule files (data file, calendar information, memo pages,
// merge and archive): text files, "TXT" added to a name typed without extension, opening
// in the data folder. A file that does not exist yet may be named in either kind.
#pragma once

#include <QString>

class QWidget;

enum class TextFileDialogKind
{
    Open,
    Save, // asks before replacing an existing file
};

// The chosen path; empty when the user cancels.
QString ChooseTextFile(QWidget *parent, TextFileDialogKind kind, const QString &title,
                       const QString &folder);
