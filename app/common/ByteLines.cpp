#include "ByteLines.h"

#include "Windows31J.h"

#include <QStringDecoder>

#include <algorithm>
#include <thread>

namespace {

// Below this a piece costs more to start than it saves.
constexpr qsizetype kMinPieceBytes = 256 * 1024;
constexpr unsigned kMaxPieces = 4;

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

qsizetype CountLineBreaks(QByteArrayView bytes)
{
    return std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; });
}

// Decodes through one scratch buffer, so that every line is allocated once at its exact
// size.
QStringList DecodePiece(QByteArrayView bytes, ByteLineEncoding encoding)
{
    QStringList lines;
    lines.reserve(CountLineBreaks(bytes) + 1);
    QString scratch;
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless
                            | QStringConverter::Flag::ConvertInitialBom);
    ForEachByteLine(bytes, [&](QByteArrayView line) {
        scratch.resize(line.size());
        const QChar *end = encoding == ByteLineEncoding::Windows31J
            ? reinterpret_cast<const QChar *>(
                Windows31J::Decode(reinterpret_cast<char16_t *>(scratch.data()), line))
            : utf8.appendToBuffer(scratch.data(), line);
        lines.append(QString(scratch.constData(), end - scratch.constData()));
    });
    return lines;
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

QStringList DecodeByteLines(QByteArrayView bytes, ByteLineEncoding encoding)
{
    const auto pieces = std::clamp<qsizetype>(
        std::min<qsizetype>(
            bytes.size() / kMinPieceBytes,
            std::max(1u, std::min(kMaxPieces, std::thread::hardware_concurrency()))),
        1, kMaxPieces);
    std::vector<qsizetype> cuts;
    for (qsizetype i = 1; i < pieces; ++i)
        cuts.push_back(bytes.size() * i / pieces);
    return DecodeByteLinesCutNear(bytes, encoding, cuts);
}

QStringList DecodeByteLinesCutNear(QByteArrayView bytes, ByteLineEncoding encoding,
                                   const std::vector<qsizetype> &roughCuts)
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

    // The first piece on this thread, the others each on its own.
    std::vector<QStringList> decoded(pieces.size());
    std::vector<std::thread> workers;
    for (size_t i = 1; i < pieces.size(); ++i)
        workers.emplace_back([&, i] { decoded[i] = DecodePiece(pieces[i], encoding); });
    decoded[0] = DecodePiece(pieces[0], encoding);
    for (std::thread &worker : workers)
        worker.join();

    QStringList lines = std::move(decoded[0]);
    qsizetype total = 0;
    for (const QStringList &piece : decoded)
        total += piece.size();
    lines.reserve(total);
    for (size_t i = 1; i < decoded.size(); ++i)
        std::move(decoded[i].begin(), decoded[i].end(), std::back_inserter(lines));
    return lines;
}
