// Saving the schedule files (data file, memo pages, archives) with the user's encoding
// choice and the backup copy.
#pragma once

#include "TextFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// Read from the option widgets at the moment of saving.
struct SaveOptions
{
    bool SaveUtf8 = false; // "データファイルをUnicode(UTF-8)で保存"
    QString BackupDir; // empty: no backup copy
};

// The encoding a save writes: a file is written back in the encoding it was read in
// (`readIn`; none for a new file, which gets Windows-31J) unless the option asks for UTF-8,
// which gives UTF-8 with BOM; a file already in UTF-8 without BOM stays so, since it is
// UTF-8 already and its editors expect no BOM.
TextEncoding SaveEncoding(const SaveOptions &options, std::optional<TextEncoding> readIn);

// Writes the lines to the path (in the SaveEncoding, CR LF) and then the same bytes to the
// backup folder under the same file name. False for an empty path (no message) or after
// an error message. When Windows-31J cannot keep the text, the file is written as UTF-8
// and the user is told once.
bool SaveTextFile(const QStringList &lines, const QString &path, const SaveOptions &options,
                  std::optional<TextEncoding> readIn = std::nullopt);

// A plain write in the chosen encoding: no folder test, no backup, no error message
// (the caller reports failure); the UTF-8 fallback is told as above.
bool WriteTextFile(const QStringList &lines, const QString &path, const SaveOptions &options,
                   std::optional<TextEncoding> readIn = std::nullopt);
