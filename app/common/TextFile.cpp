/*
 * Turns text files into lines and back, and replaces files on disk in one step. Reading goes from
 * ReadFileBytes through DetectEncoding to DecodeLines, which gives most bodies to the byte-line
 * decoder and decodes the others whole before SplitLines. Writing goes from EncodeLines to
 * WriteFileAtomically. Both directions share the byte-order marks and ScanUtf8: the encoder
 * refuses Windows-31J output that detection would take for something else, so a change to
 * detection affects writing too. The encoding that a read reports can be passed to WriteTextLines
 * to keep the file's form.
 */
#include "TextFile.h"

#include "ByteLines.h"
#include "Windows31J.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");

// MultiByte tells real UTF-8 from plain ASCII, which is valid too but is classed as Ansi.
struct Utf8Scan
{
    bool Valid = true;
    bool MultiByte = false;
};

// Strict UTF-8 (the well-formed sequences of the Unicode standard): overlong forms,
// surrogates (CESU-8 included), values above U+10FFFF and truncated sequences make the
// bytes invalid.
Utf8Scan ScanUtf8(QByteArrayView bytes)
{
    Utf8Scan scan;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // ASCII eight bytes at a time: most of a data file is digits and "=".
        if (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            // Tests the top bit of all eight bytes at once. A word with a non-ASCII byte falls
            // through to the code below, which advances by one character before the test is tried
            // again.
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int trail;
        // These bounds are for the second byte only; the later ones may be anything from 0x80 to
        // 0xBF.
        unsigned low = 0x80;
        unsigned high = 0xBF;
        // 0xC0 and 0xC1 could only begin overlong forms, and 0x80 to 0xBF begin nothing, so these
        // reach the last branch.
        if (b >= 0xC2 && b <= 0xDF) {
            trail = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            trail = 2;
            // After E0, a second byte below A0 would be overlong; after ED, one above 9F would
            // make a surrogate.
            if (b == 0xE0)
                low = 0xA0;
            else if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            trail = 3;
            // After F0, a second byte below 90 would be overlong; after F4, one above 8F would
            // pass U+10FFFF.
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F;
        } else {
            scan.Valid = false;
            return scan;
        }
        // The length test comes first, so that neither p[1] nor the loop below reads past the end.
        // With trail 2, three bytes must be left; two mean a truncated sequence.
        if (end - p <= trail || p[1] < low || p[1] > high) {
            scan.Valid = false;
            return scan;
        }
        for (int i = 2; i <= trail; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF) {
                scan.Valid = false;
                return scan;
            }
        }
        scan.MultiByte = true;
        p += trail + 1;
    }
    return scan;
}

// The view is empty for an encoding without a mark, so callers can slice by its size without a
// special case.
QByteArrayView BomOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return kUtf8Bom;
    case TextEncoding::Utf16Le:
        return kUtf16LeBom;
    case TextEncoding::Utf16Be:
        return kUtf16BeBom;
    case TextEncoding::Ansi:
    case TextEncoding::Utf8:
        break;
    }
    return {};
}

QStringConverter::Encoding UnicodeOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16Le:
        return QStringConverter::Utf16LE;
    case TextEncoding::Utf16Be:
        return QStringConverter::Utf16BE;
    // Ansi would be treated as UTF-8 here, so callers branch it off before they ask.
    default:
        return QStringConverter::Utf8;
    }
}

// The UTF-16 decoder passes unpaired surrogates through; no encoding could write them
// back, so they become U+FFFD as every other undecodable unit does.
void ReplaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Steps over a proper pair as a whole, so a low surrogate met at the top of the loop has
        // no partner.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

QString DecodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // The byte-order mark is already cut off; a second one is text.
    QStringDecoder decoder(
        encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    ReplaceLoneSurrogates(text);
    return text;
}

// Bytes in this encoding would be taken for another one when read back.
bool ReadsAsAnotherEncoding(const QByteArray &ansi)
{
    if (ansi.startsWith(kUtf8Bom) || ansi.startsWith(kUtf16LeBom) || ansi.startsWith(kUtf16BeBom))
        return true;
    // Must agree with DetectEncoding. The half-width katakana ﾃｱ, for example, are the bytes C3 B1
    // in Windows-31J, which are also valid UTF-8 for ñ. Plain ASCII passes, as it is read back as
    // Ansi.
    const Utf8Scan scan = ScanUtf8(ansi);
    return scan.Valid && scan.MultiByte;
}

// Counts UTF-16 units, with CR LF for each line: "ab" and an empty line give 4 + 2 = 6.
qsizetype TextSize(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    return size;
}

// Encodes line by line into one buffer reserved for the whole file.
std::optional<QByteArray> EncodeAnsi(const QStringList &lines)
{
    QByteArray out;
    // A Windows-31J character takes two bytes at most, so the buffer need not grow while lines are
    // appended.
    out.reserve(2 * TextSize(lines));
    for (const QString &line : lines) {
        // One line that cannot be encoded rejects the whole file, so that a file never mixes
        // encodings.
        if (!Windows31J::AppendEncoded(out, line))
            return std::nullopt;
        out.append("\r\n", 2);
    }
    if (ReadsAsAnotherEncoding(out))
        return std::nullopt;
    return out;
}

bool HasSurrogate(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

QByteArray EncodeUnicode(const QStringList &lines, TextEncoding encoding)
{
    QStringEncoder encoder(UnicodeOf(encoding), QStringConverter::Flag::Stateless);
    const QByteArrayView bom = BomOf(encoding);
    QByteArray out;
    // Sized for the worst case, because appendToBuffer does not check for room; the truncation at
    // the end cuts the buffer to what was written.
    out.resize(bom.size() + encoder.requiredSpace(TextSize(lines)));
    // The encoder writes no mark of its own unless given the WriteBom flag, so the mark is copied
    // in here.
    if (!bom.isEmpty())
        std::memcpy(out.data(), bom.data(), bom.size());
    char *end = out.data() + bom.size();
    for (const QString &line : lines) {
        // A lone surrogate becomes "?" as QString::toUtf8 has always written it.
        if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Bom) {
            // Proper pairs take this way too and come out as their four bytes. Other lines are
            // encoded straight into the buffer, without a temporary array.
            if (HasSurrogate(line)) {
                const QByteArray bytes = line.toUtf8();
                std::memcpy(end, bytes.constData(), bytes.size());
                end += bytes.size();
                end = encoder.appendToBuffer(end, u"\r\n");
                continue;
            }
        }
        end = encoder.appendToBuffer(end, line);
        end = encoder.appendToBuffer(end, u"\r\n");
    }
    out.truncate(end - out.constData());
    return out;
}

// Waits until the system has passed the file's data on to the device; a flush only hands it to the
// system.
bool SyncToDisk(int fd)
{
#ifdef Q_OS_WIN
    return ::_commit(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

// Makes the rename itself durable; Windows has no handle on a folder for this.
void SyncFolder(const QString &filePath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(filePath);
#else
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures are ignored: the new file is already in place when this runs, so there is nothing
    // to undo.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

} // namespace

// A mark decides at once, even if the bytes after it are damaged. Without one, the bytes must be
// valid UTF-8 throughout and hold at least one multi-byte sequence; empty input and plain ASCII
// are Ansi.
TextEncoding DetectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return TextEncoding::Utf8Bom;
    if (bytes.startsWith(kUtf16LeBom))
        return TextEncoding::Utf16Le;
    if (bytes.startsWith(kUtf16BeBom))
        return TextEncoding::Utf16Be;
    const Utf8Scan scan = ScanUtf8(bytes);
    return scan.Valid && scan.MultiByte ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

// The encoding pointer must not be null: it is written first and then read to choose the decoder.
// Only the DecodeByteLines paths receive the watch; UTF-16 and damaged UTF-8 after a mark are
// decoded without it.
QStringList DecodeLines(QByteArrayView bytes, TextEncoding *encoding, const DecodeWatch &watch)
{
    *encoding = DetectEncoding(bytes);
    const QByteArrayView body = bytes.sliced(BomOf(*encoding).size());
    switch (*encoding) {
    case TextEncoding::Ansi:
        return DecodeByteLines(body, ByteLineEncoding::Windows31J, watch);
    case TextEncoding::Utf8:
        return DecodeByteLines(body, ByteLineEncoding::Utf8, watch);
    case TextEncoding::Utf8Bom:
        // Invalid bytes after the mark are decoded as a whole, so that their replacement
        // characters do not depend on where the lines break.
        if (ScanUtf8(body).Valid)
            return DecodeByteLines(body, ByteLineEncoding::Utf8, watch);
        break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        break;
    }
    return SplitLines(DecodeWith(UnicodeOf(*encoding), body));
}

// Uses the same detection as DecodeLines but returns one string, with its line ends left in.
QString DecodeText(const QByteArray &bytes)
{
    const TextEncoding encoding = DetectEncoding(bytes);
    const QByteArrayView body = QByteArrayView(bytes).sliced(BomOf(encoding).size());
    if (encoding != TextEncoding::Ansi)
        return DecodeWith(UnicodeOf(encoding), body);
    return DecodeWindows31J(body);
}

QString DecodeWindows31J(QByteArrayView bytes)
{
    QString text;
    Windows31J::AppendDecoded(text, bytes);
    return text;
}

// CR LF, a lone CR and a lone LF each end a line, and a break at the very end opens no further
// line: "a\r\nb" gives "a" and "b", while "a\n\n" gives "a" and an empty line.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        lines.append(text.sliced(start, i - start));
        i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

// A failed read returns early with Result as FileBytes initialises it; Read is set only once all
// the bytes are in.
FileBytes ReadFileBytes(const QString &path)
{
    FileBytes content;
    FileBuffer &bytes = content.Bytes;
#ifdef Q_OS_WIN
    // A missing path is let through here and fails at open, so that only something that exists is
    // reported as NotAFile.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        content.Result = TextFileContent::NotAFile;
        return content;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QByteArray all = file.readAll();
    // readAll has no failure result of its own; without this check, a partly read file would pass
    // for a whole one.
    if (file.error() != QFileDevice::NoError || !bytes.Resize(all.size()))
        return content;
    std::memcpy(bytes.Data(), all.constData(), size_t(all.size()));
#else
    // Opened without blocking, so that a pipe is seen for what it is before any read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return content;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return content;
    }
    // Asked of the open descriptor, not of the path, so that what is tested is what gets read.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        content.Result = TextFileContent::NotAFile;
        return content;
    }
    // The size is a hint: a file that grows meanwhile is read to its end. One byte more, so
    // that the end shows without growing the buffer.
    bool room = bytes.Resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    while (room) {
        // A full buffer must grow before the next read: a read of zero bytes would return 0 and
        // look like the end of the file. A 100-byte file gets 101 bytes, so its second read still
        // asks for one.
        if (filled == bytes.Size() && !bytes.Resize(2 * bytes.Size())) {
            room = false;
            break;
        }
        const ssize_t n = ::read(fd, bytes.Data() + filled, size_t(bytes.Size() - filled));
        if (n == 0)
            break;
        if (n < 0) {
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (errno == EINTR)
                continue;
            ::close(fd);
            return content;
        }
        filled += n;
    }
    ::close(fd);
    if (!room)
        return content;
    // Cuts off the spare byte and whatever else was not filled, as when the file shrank after
    // fstat.
    bytes.Resize(filled);
#endif
    content.Result = TextFileContent::Read;
    return content;
}

TextFileContent ReadTextFile(const QString &path)
{
    TextFileContent content;
    FileBytes file = ReadFileBytes(path);
    content.Result = file.Result;
    if (file.Result == TextFileContent::Read)
        content.Lines = DecodeLines(file.Bytes.View(), &content.Encoding);
    return content;
}

// Every result other than Read becomes nullopt; ReadTextFile keeps the reason and the encoding.
std::optional<QStringList> ReadTextLines(const QString &path)
{
    TextFileContent content = ReadTextFile(path);
    if (content.Result != TextFileContent::Read)
        return std::nullopt;
    // A member of a local is not moved by a plain return, hence the explicit move.
    return std::move(content.Lines);
}

QByteArray EncodeLines(const QStringList &lines, TextEncoding encoding, bool *fellBackToUtf8)
{
    // Reset first, so that the flag is right on each path below; callers may pass null.
    if (fellBackToUtf8)
        *fellBackToUtf8 = false;
    switch (encoding) {
    case TextEncoding::Ansi:
        if (std::optional<QByteArray> ansi = EncodeAnsi(lines))
            return std::move(*ansi);
        if (fellBackToUtf8)
            *fellBackToUtf8 = true;
        // Written as typed: UTF-8 holds the look-alikes themselves.
        return EncodeUnicode(lines, TextEncoding::Utf8Bom);
    case TextEncoding::Utf8:
        // Without the mark, a leading U+FEFF would be taken for one and lost.
        if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
            return EncodeUnicode(lines, TextEncoding::Utf8Bom);
        return EncodeUnicode(lines, encoding);
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        break;
    }
    return EncodeUnicode(lines, encoding);
}

// All the encoding is done before the file is touched. SavedAsUtf8 means that the bytes were
// written, but not in the Ansi encoding asked for.
SaveResult WriteTextLines(const QString &path, const QStringList &lines, TextEncoding encoding)
{
    bool fellBack = false;
    const QByteArray bytes = EncodeLines(lines, encoding, &fellBack);
    if (!WriteFileAtomically(path, bytes))
        return SaveResult::Failed;
    return fellBack ? SaveResult::SavedAsUtf8 : SaveResult::Saved;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The flush empties Qt's own buffer; without it, SyncToDisk could miss the tail of the data.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // The data must be on the disk before the rename makes it the file; QSaveFile only
    // renames.
    if (!SyncToDisk(file.handle())) {
        file.cancelWriting();
        return false;
    }
    // The rename happens here; until then path keeps its old content, and each failure above
    // discards the temporary file.
    if (!file.commit())
        return false;
    // Has to follow the commit, since the folder gets its changed entry only from the rename.
    SyncFolder(path);
    return true;
}
