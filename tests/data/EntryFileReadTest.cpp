// A large data file is read in pieces on several threads while its stamp is hashed, and
// its bytes are given back page by page as both are done with them: the lines and the
// stamp must be exactly those of the bytes on disk, and the index (whose keys and order
// the decoding threads work out) that of the lines.
#include "EntryFileRead.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

TEST(EntryFileReadTest, ALargeFileReadsAsItsBytes)
{
    QRandomGenerator random(5);
    QByteArray lines;
    while (lines.size() < 3 * 1024 * 1024) {
        // Keys of every kind the index knows, out of order now and then.
        switch (random.bounded(40)) {
        case 0:
            lines += "a";
            break;
        case 1:
            lines += "2024/03/0" + QByteArray::number(random.bounded(10));
            break;
        case 2:
            lines += "no key";
            break;
        default:
            lines += "01" + QByteArray::number(20000101 + lines.size() / 32 - random.bounded(50));
        }
        lines += '=';
        for (int i = random.bounded(60); i > 0; --i)
            lines += random.bounded(3) == 0 ? QByteArray("a") : QByteArray("\x93\xfa");
        lines += random.bounded(5) == 0 ? "\n" : "\r\n";
    }
    const QByteArray windows31j = lines;
    const QByteArray utf8Bom = "\xEF\xBB\xBF" + DecodeWindows31J(lines).toUtf8();
    TestFolder folder;
    for (const QByteArray &bytes : { windows31j, utf8Bom }) {
        const QString path = folder.Write(u"LV_DATA.TXT"_s, bytes);
        const EntryFileRead read = ReadEntryFile(path);
        ASSERT_EQ(read.Result, TextFileContent::Read);
        TextEncoding encoding;
        EXPECT_EQ(read.Entries.Lines(), DecodeLines(bytes, &encoding));
        EXPECT_EQ(read.Encoding, encoding);
        EXPECT_EQ(read.Stamp, TakeFileStamp(path));
        EXPECT_EQ(read.Stamp, StampOfContent(bytes));
        const KeyedLines plain(read.Entries.Lines());
        for (const QString &line : read.Entries.Lines()) {
            const QString key = KeyedLines::KeyOf(line).toString();
            ASSERT_EQ(read.Entries.IndexOfKey(key), plain.IndexOfKey(key)) << qPrintable(key);
        }
        for (const QString &prefix : { u"0120"_s, u"01200"_s, u"2024/"_s, u"a"_s, u""_s })
            EXPECT_EQ(read.Entries.LinesStartingWith(prefix), plain.LinesStartingWith(prefix));
    }
}
