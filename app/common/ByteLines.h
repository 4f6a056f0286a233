// The lines of a file's bytes in Windows-31J or UTF-8 (both keep CR and LF out of their
// multi-byte characters), decoded line by line. A large file is cut at line starts into
// pieces that are decoded on several threads and joined in order.
#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <vector>

enum class ByteLineEncoding { Windows31J, Utf8 };

// Told, from the decoding threads at once, of each range of the bytes that has been
// decoded and will not be read again.
using BytesPassed = std::function<void(QByteArrayView part)>;

// Splits at CR, LF and CR LF (a final break does not start another line) and decodes each
// line on its own. Invalid UTF-8 becomes U+FFFD as QStringDecoder decodes it.
QStringList DecodeByteLines(QByteArrayView bytes, ByteLineEncoding encoding,
                            const BytesPassed &passed = {});

// The same, cut near the given offsets (ascending): each cut moves forward to the next line
// start. DecodeByteLines chooses the cuts by size and thread count; tests put them anywhere.
QStringList DecodeByteLinesCutNear(QByteArrayView bytes, ByteLineEncoding encoding,
                                   const std::vector<qsizetype> &roughCuts,
                                   const BytesPassed &passed = {});
