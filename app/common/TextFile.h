// Text files shared with the Windows program: reading recognises byte-order marks and
// otherwise reads Windows-31J; writing gives UTF-8 with BOM or Windows-31J, every line
// ended by CR LF, and never leaves a half-written file behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

enum class TextEncoding {
    Ansi,   // Windows-31J (CP932) without byte-order mark
    Utf8Bom // UTF-8 with byte-order mark EF BB BF
};

// Decodes a whole file's bytes: UTF-8, UTF-16 LE and UTF-16 BE byte-order marks, else
// Windows-31J as Windows maps it (control codes as they are; 0x80, 0xA0, 0xFD-0xFF as
// U+0080, U+F8F0-U+F8F3, written back the same). Undecodable bytes (including a truncated
// last character) become U+FFFD.
QString DecodeText(const QByteArray &bytes);

// Splits at CR, LF and CR LF. A final line break does not start another line; an empty
// text has no lines.
QStringList SplitLines(const QString &text);

// Reads a file into lines; nullopt when it cannot be opened or read.
std::optional<QStringList> ReadTextLines(const QString &path);

// The bytes a save writes. Asked for Ansi, the seven JIS look-alikes that Linux input
// methods type (〜 ‖ − ¢ £ ¬ —) are written as their Windows-31J twins; if anything else
// cannot be held, the result is UTF-8 with BOM and *fellBackToUtf8 is set.
QByteArray EncodeLines(const QStringList &lines, TextEncoding encoding,
                       bool *fellBackToUtf8 = nullptr);

enum class SaveResult {
    Failed,      // nothing changed on disk
    Saved,       // written as asked
    SavedAsUtf8  // asked for Ansi, written as UTF-8 with BOM to keep every character
};

// Writes atomically: a temporary file in the same folder, flushed to disk, then renamed
// over the target. On failure the old file stays as it was.
SaveResult WriteTextLines(const QString &path, const QStringList &lines, TextEncoding encoding);
// Same for raw bytes.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);
