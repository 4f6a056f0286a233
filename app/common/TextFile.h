// Text files shared with the Windows program and with Linux editors: reading recognises
// byte-order marks, UTF-8 without one, and otherwise reads Windows-31J; writing gives the
// encoding asked for, every line ended by CR LF, and never leaves a half-written file
// behind.
#pragma once

#include "ByteLines.h"
#include "FileBuffer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

enum class TextEncoding {
    Ansi, // Windows-31J (CP932) without byte-order mark
    Utf8Bom, // UTF-8 with byte-order mark EF BB BF
    Utf8, // UTF-8 without byte-order mark, as Linux editors write it
    Utf16Le, // UTF-16 little-endian with byte-order mark FF FE
    Utf16Be // UTF-16 big-endian with byte-order mark FE FF
};

// How a file's bytes are read: by their UTF-8, UTF-16 LE or UTF-16 BE byte-order mark;
// else as UTF-8 when they are valid UTF-8 (no overlong form, surrogate or truncated
// sequence) holding at least one multi-byte sequence, which Windows-31J Japanese text
// practically never is; else as Windows-31J (pure ASCII included).
TextEncoding DetectEncoding(QByteArrayView bytes);

// Decodes a whole file's bytes in the encoding DetectEncoding finds. Windows-31J as Windows
// maps it (control codes as they are; 0x80, 0xA0, 0xFD-0xFF as U+0080, U+F8F0-U+F8F3,
// written back the same). Undecodable bytes (including a truncated last character) become
// U+FFFD.
QString DecodeText(const QByteArray &bytes);

// Decodes bytes known to be Windows-31J (the almanac library's texts), whatever they look
// like.
QString DecodeWindows31J(QByteArrayView bytes);

// The lines of a whole file's bytes, in the encoding DetectEncoding finds, which is given
// back: the same characters as DecodeText. Where the lines are decoded piece by piece,
// `watch` is told of the lines and bytes as they are done.
QStringList DecodeLines(QByteArrayView bytes, TextEncoding *encoding,
                        const DecodeWatch &watch = {});

// Splits at CR, LF and CR LF. A final line break does not start another line; an empty
// text has no lines.
QStringList SplitLines(const QString &text);

// A file read into lines, with the encoding it was read in.
struct TextFileContent
{
    enum Status {
        Read,
        CannotRead, // missing, unreadable or failed while reading
        NotAFile // a folder, device, pipe or socket: never read
    };
    Status Result = CannotRead;
    QStringList Lines;
    TextEncoding Encoding = TextEncoding::Ansi;
};
// Only regular files are read, so that a device or a pipe neither blocks nor fills memory.
TextFileContent ReadTextFile(const QString &path);
// The bytes of a file read by the same rules, for callers that also hash them.
struct FileBytes
{
    TextFileContent::Status Result = TextFileContent::CannotRead;
    FileBuffer Bytes;
};
FileBytes ReadFileBytes(const QString &path);
// The lines alone; nullopt when the file was not read.
std::optional<QStringList> ReadTextLines(const QString &path);

// The bytes a save writes. Asked for Ansi, the seven JIS look-alikes that Linux input
// methods type (〜 ‖ − ¢ £ ¬ —) are written as their Windows-31J twins; if anything else
// cannot be held, or the bytes would read back in another encoding (beginning like a
// byte-order mark, or valid UTF-8), the result is UTF-8 with BOM and *fellBackToUtf8 is
// set. Asked for UTF-8 without BOM, a text beginning with U+FEFF gets the BOM, which keeps
// that character.
QByteArray EncodeLines(const QStringList &lines, TextEncoding encoding,
                       bool *fellBackToUtf8 = nullptr);

enum class SaveResult {
    Failed, // nothing changed on disk
    Saved, // written as asked
    SavedAsUtf8 // asked for Ansi, written as UTF-8 with BOM to keep every character
};

// Writes atomically: a temporary file in the same folder, flushed to disk, then renamed
// over the target. On failure the old file stays as it was.
SaveResult WriteTextLines(const QString &path, const QStringList &lines, TextEncoding encoding);
// Same for raw bytes.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);
