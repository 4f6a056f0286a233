// Text-file decoding (byte-order marks, Windows-31J, line ends) and the way back: whatever
// a file holds, saving what was read and reading it again gives the same lines.
#include "FuzzSupport.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// The seven look-alikes that a Windows-31J save stores as their twins.
bool IsTwinOf(QChar read, QChar typed)
{
    static constexpr char16_t kTwins[][2] = {
        { 0x301C, 0xFF5E }, { 0x2016, 0x2225 }, { 0x2212, 0xFF0D }, { 0x00A2, 0xFFE0 },
        { 0x00A3, 0xFFE1 }, { 0x00AC, 0xFFE2 }, { 0x2014, 0x2015 },
    };
    for (const auto &twin : kTwins) {
        if (typed.unicode() == twin[0] && read.unicode() == twin[1])
            return true;
    }
    return false;
}

bool SameUpToTwins(const QStringList &read, const QStringList &written)
{
    if (read.size() != written.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QString &a = read[i];
        const QString &b = written[i];
        if (a.size() != b.size())
            return false;
        for (qsizetype j = 0; j < a.size(); ++j) {
            if (a[j] != b[j] && !IsTwinOf(a[j], b[j]))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList lines = SplitLines(DecodeText(bytes));
    for (const QString &line : lines)
        FuzzCheck(!line.contains(u'\r') && !line.contains(u'\n'), "no line break inside a line");

    const QByteArray utf8 = EncodeLines(lines, TextEncoding::Utf8Bom);
    FuzzCheck(SplitLines(DecodeText(utf8)) == lines, "UTF-8 save reads back the same lines");

    bool fellBack = false;
    const QByteArray ansi = EncodeLines(lines, TextEncoding::Ansi, &fellBack);
    const QStringList readBack = SplitLines(DecodeText(ansi));
    if (fellBack)
        FuzzCheck(readBack == lines, "UTF-8 fallback reads back the same lines");
    else
        FuzzCheck(SameUpToTwins(readBack, lines), "Windows-31J save reads back up to the twins");
    return 0;
}
