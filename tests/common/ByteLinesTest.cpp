#include "ByteLines.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <functional>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

struct Sample
{
    const char *Name;
    QByteArray Bytes;
    ByteLineEncoding Encoding;
};

// Multi-byte characters, every kind of break, empty lines, a lead byte cut off by a break,
// and invalid UTF-8 next to breaks.
std::vector<Sample> Samples()
{
    return {
        { "windows31j",
          "0120240101=\x93\xfa\x96\x7b\r\n\r\n0120240102=\x8c\x8e\r\x88\xea\n\n\r"
          "a\x82\r\n\x82\xa0\xb1",
          ByteLineEncoding::Windows31J },
        { "windows31j_no_final_break", "\x82\xa0\r\n\x82\xa0\r\r\n\x82",
          ByteLineEncoding::Windows31J },
        { "utf8", "0120240101=\xe6\x97\xa5\xe6\x9c\xac\r\n\xf0\x9f\x98\x80\r\r\n\nx\xc3\xa9\n",
          ByteLineEncoding::Utf8 },
        { "utf8_invalid", "\xe6\x97\r\n\xff\xc3\n\xef\xbb\xbf\xe6\r\x80\x80",
          ByteLineEncoding::Utf8 },
        { "breaks_only", "\r\n\r\n\r\r\n\n\n", ByteLineEncoding::Windows31J },
    };
}

QStringList Uncut(const Sample &sample)
{
    return DecodeByteLinesCutNear(sample.Bytes, sample.Encoding, {});
}

TEST(ByteLinesTest, UncutMatchesWholeTextSplit)
{
    // Where the bytes are valid, decoding line by line is decoding the whole and splitting.
    for (const Sample &sample : Samples()) {
        if (std::string_view(sample.Name) == "utf8_invalid")
            continue;
        const QString whole = sample.Encoding == ByteLineEncoding::Windows31J
            ? DecodeWindows31J(sample.Bytes)
            : QString::fromUtf8(sample.Bytes);
        EXPECT_EQ(Uncut(sample), SplitLines(whole)) << sample.Name;
    }
}

TEST(ByteLinesTest, AnyCutsReadTheSameAsNone)
{
    // Every single cut and every pair of cuts: inside a character, between CR and LF,
    // on a break, at both ends, and more pieces than lines.
    for (const Sample &sample : Samples()) {
        const QStringList expected = Uncut(sample);
        const qsizetype size = sample.Bytes.size();
        for (qsizetype a = 0; a <= size; ++a) {
            EXPECT_EQ(DecodeByteLinesCutNear(sample.Bytes, sample.Encoding, { a }), expected)
                << sample.Name << " cut at " << a;
            for (qsizetype b = a; b <= size; ++b) {
                ASSERT_EQ(DecodeByteLinesCutNear(sample.Bytes, sample.Encoding, { a, b }), expected)
                    << sample.Name << " cut at " << a << " and " << b;
            }
        }
        std::vector<qsizetype> everywhere(size + 1);
        std::iota(everywhere.begin(), everywhere.end(), 0);
        EXPECT_EQ(DecodeByteLinesCutNear(sample.Bytes, sample.Encoding, everywhere), expected)
            << sample.Name;
    }
}

TEST(ByteLinesTest, CountIsTheLinesSplitFinds)
{
    // Breaks at every place within and across the eight-byte words the count reads at once,
    // from every alignment: CR LF split between two words, CR CR LF, runs of breaks, and
    // bytes that differ from CR and LF only in their top bit.
    QRandomGenerator random(7);
    const char alphabet[] = { 'a', '\r', '\n', '\x8d', '\x8a' };
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        for (int i = random.bounded(70); i > 0; --i)
            bytes += alphabet[random.bounded(5)];
        for (qsizetype from = 0; from <= std::min<qsizetype>(8, bytes.size()); ++from) {
            const QByteArrayView part = QByteArrayView(bytes).sliced(from);
            ASSERT_EQ(CountByteLines(part), SplitLines(QString::fromLatin1(part)).size())
                << bytes.toHex().constData() << " from " << from;
        }
    }
}

TEST(ByteLinesTest, LargeInputsReadInPiecesAsWhole)
{
    // Large enough to be read on several threads: many short lines of two-byte characters
    // and CR LF, and one huge line that no cut can split.
    QRandomGenerator random(12);
    QByteArray lines;
    while (lines.size() < 3 * 1024 * 1024) {
        lines += "0120240101=";
        for (int i = random.bounded(40); i > 0; --i)
            lines += random.bounded(3) == 0 ? QByteArray("a") : QByteArray("\x93\xfa");
        lines += random.bounded(4) == 0 ? "\n" : "\r\n";
    }
    const QByteArray huge = "x=" + QByteArray(3 * 1024 * 1024, '\x82') + "\xa0\r\n";

    for (const QByteArray &bytes : { lines, huge }) {
        const QStringList pieces = DecodeByteLines(bytes, ByteLineEncoding::Windows31J);
        EXPECT_EQ(pieces, DecodeByteLinesCutNear(bytes, ByteLineEncoding::Windows31J, {}));
        EXPECT_EQ(pieces, SplitLines(DecodeWindows31J(bytes)));
    }
}

// Lines share one block of characters; each must still behave as a string of its own.
TEST(ByteLinesTest, LinesChangeAloneAndEndInZero)
{
    const QByteArray bytes = "0120240101=\x93\xfa\x96\x7b\r\nab\r\n\r\ncd\nlast";
    const std::vector<std::pair<const char *, std::function<void(QString &)>>> changes = {
        { "append", [](QString &s) { s.append(QString(40, u'y')); } },
        { "append short", [](QString &s) { s += u'z'; } },
        { "prepend", [](QString &s) { s.prepend(u"12345"_s); } },
        { "insert", [](QString &s) { s.insert(1, QString(30, u'i')); } },
        { "replace", [](QString &s) { s.replace(0, 1, QString(30, u'r')); } },
        { "grow", [](QString &s) { s.resize(s.size() + 50, u'g'); } },
        { "shrink", [](QString &s) { s.truncate(1); } },
        { "write", [](QString &s) { s.fill(u'w'); } },
        { "reserve",
          [](QString &s) {
              s.reserve(100);
              s.append(QString(90, u'q'));
          } },
        { "squeeze", [](QString &s) { s.squeeze(); } },
        { "cut front",
          [](QString &s) {
              s.remove(0, 1);
              s.append(QString(20, u'c'));
          } },
    };
    for (const auto &[name, change] : changes) {
        for (const bool alone : { false, true }) {
            QStringList lines = DecodeByteLines(bytes, ByteLineEncoding::Windows31J);
            const QStringList before = lines;
            QString expected(lines[1].constData(), lines[1].size()); // a copy of its own
            change(expected);
            QString changed = lines[1];
            if (alone)
                lines.clear(); // the only string left on the block
            change(changed);
            EXPECT_EQ(changed, expected) << name;
            EXPECT_EQ(changed.utf16()[changed.size()], 0) << name;
            if (!alone) {
                EXPECT_EQ(lines, before) << name;
                for (const QString &line : lines)
                    EXPECT_EQ(line.utf16()[line.size()], 0) << name;
            }
        }
    }
}

} // namespace
