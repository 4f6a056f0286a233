// A large data file is read in pieces on several threads while its stamp is hashed, and
// its bytes are given back page by page as both are done with them: the lines and the
// stamp must be exactly those of the bytes on disk.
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
        lines += "01" + QByteArray::number(20000101 + random.bounded(300000)) + '=';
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
    }
}
