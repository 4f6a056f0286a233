// Saving the schedule files (data file, memo pages, archives) with the user's encoding
// choice and the backup copy.
#pragma once

#include <QString>
#include <QStringList>

// Read from the option widgets at the moment of saving.
struct SaveOptions
{
    bool SaveUtf8 = false; // "データファイルをUnicode(UTF-8)で保存"
    QString BackupDir; // empty: no backup copy
};

// Writes the lines to the path (UTF-8 with BOM or Windows-31J, CR LF) and then the same
// bytes to the backup folder under the same file name. False for an empty path (no
// message) or after an error message. When Windows-31J cannot hold the text, the file is
// written as UTF-8 and the user is told once.
bool SaveTextFile(const QStringList &lines, const QString &path, const SaveOptions &options);

// A plain write in the chosen encoding: no folder test, no backup, no error message
// (the caller reports failure); the UTF-8 fallback is told as above.
bool WriteTextFile(const QStringList &lines, const QString &path, const SaveOptions &options);
