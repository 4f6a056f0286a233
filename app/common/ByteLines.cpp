#include "ByteLines.h"

#include "Windows31J.h"

#include <QStringDecoder>

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

// Below this a piece costs more to start than it saves.
constexpr qsizetype kMinPieceBytes = 256 * 1024;
constexpr unsigned kMaxPieces = 4;
// Decoded lines and bytes are reported in runs of about this many bytes.
constexpr qsizetype kReportBytes = 256 * 1024;

// Calls lineFound(view) for each line; CR, LF and CR LF end a line, and a final break
// does not start another.
template<typename LineFound> void ForEachByteLine(QByteArrayView bytes, LineFound lineFound)
{
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (p < end) {
        const char *stop = p;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        lineFound(QByteArrayView(p, stop - p));
        if (stop < end && *stop == '\r' && stop + 1 < end && stop[1] == '\n')
            ++stop;
        p = stop + 1;
    }
}

// The lines ForEachByteLine finds: every CR and LF but the LF of a CR LF, and a last line
// without its break. Loops simple enough for the compiler to vectorise.
qsizetype CountLines(QByteArrayView bytes)
{
    const char *p = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < size; ++i)
        breaks += (p[i] == '\n') + (p[i] == '\r');
    qsizetype crlf = 0;
    for (qsizetype i = 0; i + 1 < size; ++i)
        crlf += (p[i] == '\r') & (p[i + 1] == '\n');
    const bool unended = size > 0 && p[size - 1] != '\n' && p[size - 1] != '\r';
    return breaks - crlf + unended;
}

// Decodes the lines into one block of characters that they share, each line followed by
// a 0 so that utf16() needs no copy; saves an allocation per line. A line changed later
// detaches as any shared QString does, and the block goes when its last line goes.
void DecodePiece(QByteArrayView bytes, ByteLineEncoding encoding, QString *list,
                 qsizetype firstLine, const DecodeWatch &watch)
{
    QString *out = list + firstLine;
    // Up to the end of the last line reported: its break may still be looked at.
    const char *reported = bytes.data();
    QString *reportedLines = out;
    const auto report = [&](const char *upTo) {
        if (watch.Decoded && out > reportedLines)
            watch.Decoded(reportedLines - list, reportedLines, out - reportedLines);
        if (watch.Passed)
            watch.Passed(QByteArrayView(reported, upTo));
        reported = upTo;
        reportedLines = out;
    };
    // One character and the 0 in place of the break at most per byte of a line; the last
    // line may lack its break.
    QString::DataPointer block(QTypedArrayData<char16_t>::allocate(bytes.size() + 1));
    char16_t *at = block.data();
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless
                            | QStringConverter::Flag::ConvertInitialBom);
    ForEachByteLine(bytes, [&](QByteArrayView line) {
        char16_t *const begin = at;
        at = encoding == ByteLineEncoding::Windows31J
            ? Windows31J::Decode(begin, line)
            : reinterpret_cast<char16_t *>(
                utf8.appendToBuffer(reinterpret_cast<QChar *>(begin), line));
        *at++ = 0;
        block.d_ptr()->ref();
        *out++ = QString(QString::DataPointer(block.d_ptr(), begin, at - 1 - begin));
        const char *lineEnd = line.data() + line.size();
        if (lineEnd - reported >= kReportBytes)
            report(lineEnd);
    });
    report(bytes.data() + bytes.size());
}

// The first line start at or after offset: past the next CR, LF or CR LF.
qsizetype LineStartFrom(QByteArrayView bytes, qsizetype offset)
{
    if (offset <= 0)
        return 0;
    // Looked for from the byte before, so that a line starting at the offset is taken.
    qsizetype at = offset - 1;
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n')
        ++at;
    if (at >= bytes.size())
        return bytes.size();
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
        ++at;
    return at + 1;
}

} // namespace

QStringList DecodeByteLines(QByteArrayView bytes, ByteLineEncoding encoding,
                            const DecodeWatch &watch)
{
    const auto pieces = std::clamp<qsizetype>(
        std::min<qsizetype>(
            bytes.size() / kMinPieceBytes,
            std::max(1u, std::min(kMaxPieces, std::thread::hardware_concurrency()))),
        1, kMaxPieces);
    std::vector<qsizetype> cuts;
    for (qsizetype i = 1; i < pieces; ++i)
        cuts.push_back(bytes.size() * i / pieces);
    return DecodeByteLinesCutNear(bytes, encoding, cuts, watch);
}

QStringList DecodeByteLinesCutNear(QByteArrayView bytes, ByteLineEncoding encoding,
                                   const std::vector<qsizetype> &roughCuts,
                                   const DecodeWatch &watch)
{
    std::vector<QByteArrayView> pieces;
    qsizetype start = 0;
    for (const qsizetype rough : roughCuts) {
        const qsizetype cut = LineStartFrom(bytes, std::max(rough, start));
        if (cut > start && cut < bytes.size()) {
            pieces.push_back(bytes.sliced(start, cut - start));
            start = cut;
        }
    }
    pieces.push_back(bytes.sliced(start));

    // Each piece fills its own part of the list: the first on this thread, the others
    // each on its own.
    std::vector<qsizetype> firstLine { 0 };
    for (const QByteArrayView piece : pieces)
        firstLine.push_back(firstLine.back() + CountLines(piece));
    if (watch.Counted)
        watch.Counted(firstLine.back());
    QStringList lines(firstLine.back());
    QString *const out = lines.data();
    std::vector<std::thread> workers;
    for (size_t i = 1; i < pieces.size(); ++i) {
        try {
            workers.emplace_back(
                [&, i] { DecodePiece(pieces[i], encoding, out, firstLine[i], watch); });
        } catch (const std::system_error &) {
            // No thread to be had (a process or memory limit): the file is read all the same.
            DecodePiece(pieces[i], encoding, out, firstLine[i], watch);
        }
    }
    DecodePiece(pieces[0], encoding, out, 0, watch);
    for (std::thread &worker : workers)
        worker.join();
    return lines;
}
