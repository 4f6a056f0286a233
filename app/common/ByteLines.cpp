#include "ByteLines.h"

#include "Windows31J.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <barrier>
#include <bit>
#include <exception>
#include <new>
#include <numeric>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Below this a piece costs more to start than it saves.
constexpr qsizetype kMinPieceBytes = 256 * 1024;
constexpr unsigned kMaxPieces = 4;
// Decoded lines and bytes are reported in runs of about this many bytes.
constexpr qsizetype kReportBytes = 256 * 1024;

// Bytes of the word equal to c, as the high bit of each such byte; exact, since no sum
// carries from one byte into the next.
quint64 BytesEqual(quint64 word, uchar c)
{
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 x = word ^ (0x0101010101010101ULL * c);
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// How many bytes BytesEqual marked: their bits summed into the top byte by one multiply
// (std::popcount is a library call where the processor's own is not assumed).
int MarkedBytes(quint64 marks)
{
    return int(((marks >> 7) * 0x0101010101010101ULL) >> 56);
}

// The first CR or LF in [p, end), or end: eight bytes at a time, most lines being longer.
const char *NextBreak(const char *p, const char *end)
{
    for (; end - p >= 8; p += 8) {
        const quint64 word = qFromLittleEndian<quint64>(p);
        if (const quint64 marks = BytesEqual(word, '\r') | BytesEqual(word, '\n'))
            return p + std::countr_zero(marks) / 8;
    }
    while (p < end && *p != '\r' && *p != '\n')
        ++p;
    return p;
}

// Calls lineFound(view) for each line; CR, LF and CR LF end a line, and a final break
// does not start another.
template<typename LineFound> void ForEachByteLine(QByteArrayView bytes, LineFound lineFound)
{
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (p < end) {
        const char *stop = NextBreak(p, end);
        lineFound(QByteArrayView(p, stop - p));
        if (stop < end && *stop == '\r' && stop + 1 < end && stop[1] == '\n')
            ++stop;
        p = stop + 1;
    }
}

// Decodes the lines into one block of characters that they share, each line followed by
// a 0 so that utf16() needs no copy; saves an allocation per line. A line changed later
// detaches as any shared QString does, and the block goes when its last line goes.
void DecodePiece(QByteArrayView bytes, ByteLineEncoding encoding, QString *list,
                 qsizetype firstLine, [[maybe_unused]] qsizetype lineCount,
                 const DecodeWatch &watch)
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
        new (out++) QString(QString::DataPointer(block.d_ptr(), begin, at - 1 - begin));
        const char *lineEnd = line.data() + line.size();
        if (lineEnd - reported >= kReportBytes)
            report(lineEnd);
    });
    report(bytes.data() + bytes.size());
    Q_ASSERT(out == list + firstLine + lineCount);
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

qsizetype CountByteLines(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype breaks = 0;
    qsizetype crlf = 0;
    // Eight bytes at a time; the LF of a CR LF is in the next byte, perhaps the next word's.
    quint64 crEndsWord = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const quint64 word = qFromLittleEndian<quint64>(p + i);
        const quint64 cr = BytesEqual(word, '\r');
        const quint64 lf = BytesEqual(word, '\n');
        breaks += MarkedBytes(cr | lf);
        crlf += MarkedBytes(cr & (lf >> 8)) + qsizetype(crEndsWord & (lf >> 7));
        crEndsWord = cr >> 63;
    }
    for (; i < size; ++i) {
        breaks += (p[i] == '\n') + (p[i] == '\r');
        crlf += i > 0 && p[i - 1] == '\r' && p[i] == '\n';
    }
    const bool unended = size > 0 && p[size - 1] != '\n' && p[size - 1] != '\r';
    return breaks - crlf + unended;
}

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

    // Each piece counts its lines, then makes them in its own part of the list: the first
    // piece on this thread, the others each on its own.
    const size_t count = pieces.size();
    std::vector<qsizetype> firstLine(count + 1, 0);
    qsizetype lineCount = 0;
    // Bare storage, each line made in its place by its piece: filling the list with empty
    // strings first would cost one thread a pass over all of it.
    QArrayDataPointer<QString> lines;
    std::exception_ptr failure;
    std::barrier allCounted(qsizetype(count), [&]() noexcept {
        std::partial_sum(firstLine.begin(), firstLine.end(), firstLine.begin());
        lineCount = firstLine.back();
        try {
            if (watch.Counted)
                watch.Counted(lineCount);
            if (lineCount > 0) {
                lines = QArrayDataPointer<QString>(QTypedArrayData<QString>::allocate(lineCount));
                Q_CHECK_PTR(lines.data());
            }
        } catch (...) {
            failure = std::current_exception();
        }
    });
    const auto countLines = [&](size_t i) { firstLine[i + 1] = CountByteLines(pieces[i]); };
    const auto decode = [&](size_t i) {
        if (lines.data() != nullptr)
            DecodePiece(pieces[i], encoding, lines.data(), firstLine[i],
                        firstLine[i + 1] - firstLine[i], watch);
    };
    std::vector<size_t> onThisThread { 0 };
    std::vector<std::thread> workers;
    workers.reserve(count);
    for (size_t i = 1; i < count; ++i) {
        try {
            workers.emplace_back([&, i] {
                countLines(i);
                allCounted.arrive_and_wait();
                decode(i);
            });
        } catch (const std::system_error &) {
            // No thread to be had (a process or memory limit): the file is read all the same.
            onThisThread.push_back(i);
        }
    }
    for (const size_t i : onThisThread)
        countLines(i);
    allCounted.wait(allCounted.arrive(qsizetype(onThisThread.size())));
    for (const size_t i : onThisThread)
        decode(i);
    for (std::thread &worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
    lines.size = lineCount;
    return QStringList(std::move(lines));
}
