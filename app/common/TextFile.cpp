#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kReplacement = 0xFFFD;
// ICU's substitute for a byte sequence it cannot map.
constexpr char16_t kIcuSubstitute = 0x1A;

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");
const char *const kAnsiCodec = "windows-31j";

// Single bytes that ICU's table maps differently from Windows: three control codes that it
// swaps among themselves, and five bytes that Windows maps and ICU rejects. These never go
// through ICU, in either direction.
struct SingleByte
{
    unsigned char Byte;
    char16_t Unicode;
};

// clang-format off
constexpr SingleByte kSingleBytes[] = {
    {0x1A, 0x001A},
    {0x1C, 0x001C},
    {0x7F, 0x007F},
    {0x80, 0x0080},
    {0xA0, 0xF8F0},
    {0xFD, 0xF8F1},
    {0xFE, 0xF8F2},
    {0xFF, 0xF8F3},
};

// What Linux input methods type, and the character Windows-31J holds for it.
struct JisTwin
{
    char16_t Typed;
    char16_t Held;
};

constexpr JisTwin kJisTwins[] = {
    {0x301C, 0xFF5E}, // WAVE DASH → FULLWIDTH TILDE
    {0x2016, 0x2225}, // DOUBLE VERTICAL LINE → PARALLEL TO
    {0x2212, 0xFF0D}, // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    {0x00A2, 0xFFE0}, // CENT SIGN → FULLWIDTH CENT SIGN
    {0x00A3, 0xFFE1}, // POUND SIGN → FULLWIDTH POUND SIGN
    {0x00AC, 0xFFE2}, // NOT SIGN → FULLWIDTH NOT SIGN
    {0x2014, 0x2015}, // EM DASH → HORIZONTAL BAR
};
// clang-format on

const SingleByte *SingleByteOf(unsigned char byte)
{
    for (const SingleByte &single : kSingleBytes) {
        if (single.Byte == byte)
            return &single;
    }
    return nullptr;
}

const SingleByte *SingleByteOf(QChar c)
{
    for (const SingleByte &single : kSingleBytes) {
        if (single.Unicode == c.unicode())
            return &single;
    }
    return nullptr;
}

bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(unsigned char byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Decodes a run of well-formed Windows-31J (no special single bytes, every lead byte with
// its trail) in one stateless call.
void AppendAnsiRun(QString &out, QByteArrayView run)
{
    if (run.isEmpty())
        return;
    QStringDecoder decoder(kAnsiCodec, QStringConverter::Flag::Stateless);
    QString text = decoder(run);
    // The swapped control bytes are not in the run, so ICU's substitute can only mean an
    // unmappable byte here.
    text.replace(QChar(kIcuSubstitute), QChar(kReplacement));
    if (out.isEmpty())
        out = std::move(text);
    else
        out += text;
}

QString DecodeAnsi(QByteArrayView bytes)
{
    QString out;
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (IsLeadByte(byte)) {
            if (i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                i += 2;
                continue;
            }
            // A lead byte without its trail, a truncated last character included.
            AppendAnsiRun(out, bytes.sliced(runStart, i - runStart));
            out += QChar(kReplacement);
            runStart = ++i;
            continue;
        }
        if (const SingleByte *single = SingleByteOf(byte)) {
            AppendAnsiRun(out, bytes.sliced(runStart, i - runStart));
            out += QChar(single->Unicode);
            runStart = ++i;
            continue;
        }
        ++i;
    }
    AppendAnsiRun(out, bytes.sliced(runStart));
    return out;
}

QString DecodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // The byte-order mark is already cut off; a second one is text.
    QStringDecoder decoder(
        encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

QString JoinLines(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += u"\r\n"_s;
    }
    return text;
}

// Replaces the look-alikes in place, in one pass over the text.
void ToJisTwins(QString &text)
{
    for (QChar &c : text) {
        for (const JisTwin &twin : kJisTwins) {
            if (c.unicode() == twin.Typed) {
                c = QChar(twin.Held);
                break;
            }
        }
    }
}

// Windows-31J bytes of the text, or nullopt when a character cannot be held exactly.
std::optional<QByteArray> EncodeAnsi(const QString &text)
{
    QByteArray out;
    bool failed = false;
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        if (end == runStart)
            return;
        QStringEncoder encoder(kAnsiCodec, QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder(QStringView(text).sliced(runStart, end - runStart));
        failed = failed || encoder.hasError();
        if (out.isEmpty())
            out = bytes;
        else
            out += bytes;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const SingleByte *single = SingleByteOf(text[i])) {
            flushRun(i);
            out += static_cast<char>(single->Byte);
            runStart = i + 1;
        }
    }
    flushRun(text.size());
    // A look-alike that ICU maps without complaint would read back as another character,
    // so the decoded bytes must give the text back exactly.
    if (failed || DecodeAnsi(out) != text)
        return std::nullopt;
    return out;
}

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
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

} // namespace

QString DecodeText(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return DecodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(kUtf8Bom.size()));
    if (bytes.startsWith(kUtf16LeBom))
        return DecodeWith(QStringConverter::Utf16LE,
                          QByteArrayView(bytes).sliced(kUtf16LeBom.size()));
    if (bytes.startsWith(kUtf16BeBom))
        return DecodeWith(QStringConverter::Utf16BE,
                          QByteArrayView(bytes).sliced(kUtf16BeBom.size()));
    return DecodeAnsi(bytes);
}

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

std::optional<QStringList> ReadTextLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return SplitLines(DecodeText(bytes));
}

QByteArray EncodeLines(const QStringList &lines, TextEncoding encoding, bool *fellBackToUtf8)
{
    if (fellBackToUtf8)
        *fellBackToUtf8 = false;
    if (encoding == TextEncoding::Ansi) {
        QString text = JoinLines(lines);
        ToJisTwins(text);
        if (const auto ansi = EncodeAnsi(text))
            return *ansi;
        if (fellBackToUtf8)
            *fellBackToUtf8 = true;
    }
    // Written as typed: UTF-8 holds the look-alikes themselves.
    return kUtf8Bom + JoinLines(lines).toUtf8();
}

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
    if (!file.commit())
        return false;
    SyncFolder(path);
    return true;
}
