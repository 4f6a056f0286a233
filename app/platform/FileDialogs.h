// The program's open and save dialogs, set up in one place.
#pragma once

#include <QString>

class QWidget;

enum class FileDialogKind {
    Open, // any name, also of a file that does not exist yet
    OpenExisting, // only an existing file
    Save, // asks before replacing an existing file
};

struct FileDialogOptions
{
    FileDialogKind Kind;
    QString Title;
    QString Folder;
    QString Filter;
    QString DefaultSuffix; // added to a name typed without extension
    QString Preselect; // shown in the name field: a name or a pattern; may be empty
};

// The chosen path; empty when the user cancels.
QString ChooseFile(QWidget *parent, const FileDialogOptions &options);

// The schedule files (data file, calendar information, memo pages, merge and archive): text
// files, "TXT" added to a name typed without extension.
enum class TextFileDialogKind {
    Open,
    Save,
};

QString ChooseTextFile(QWidget *parent, TextFileDialogKind kind, const QString &title,
                       const QString &folder);
