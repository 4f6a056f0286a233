// The lines of a file's bytes in Windows-31J or UTF-8 (both keep CR and LF out of their
// multi-byte characters), decoded line by line. A large file is cut at line starts into
// pieces that are decoded on several threads and joined in order.
#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <vector>

enum class ByteLineEncoding { Windows31J, Utf8 };

// What a caller is told while the lines are decoded, from the decoding threads at once.
struct DecodeWatch
{
    // How many lines there will be, before any is decoded.
    std::function<void(qsizetype lines)> Counted;
    // Each run of lines just decoded and where its first line is in the list: work on the
    // lines while they are at hand. Runs do not overlap.
    std::function<void(qsizetype first, const QString *lines, qsizetype count)> Decoded;
    // Each range of the bytes decoded that will not be read again.
    std::function<void(QByteArrayView part)> Passed;
};

// How many lines DecodeByteLines finds in the bytes.
qsizetype CountByteLines(QByteArrayView bytes);

// Splits at CR, LF and CR LF (a final break does not start another line) and decodes each
// line on its own. Invalid UTF-8 becomes U+FFFD as QStringDecoder decodes it.
QStringList DecodeByteLines(QByteArrayView bytes, ByteLineEncoding encoding,
                            const DecodeWatch &watch = {});

// The same, cut near the given offsets (ascending): each cut moves forward to the next line
// start. DecodeByteLines chooses the cuts by size and thread count; tests put them anywhere.
QStringList DecodeByteLinesCutNear(QByteArrayView bytes, ByteLineEncoding encoding,
                                   const std::vector<qsizetype> &roughCuts,
                                   const DecodeWatch &watch = {});
