// Memo page files: a file from any editor comes back in its own encoding.
#include "MemoFile.h"

#include "MessageRecorder.h"
#include "TestFolder.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each case writes raw bytes to a temporary file, loads it, saves the text back to the same path
// with the encoding the load reported, and compares the bytes. The second test takes paths that
// give no text: a missing file loads as an empty text without an encoding, while a device file
// gives no result.
TEST(MemoFileTest, SavedBackInTheEncodingItWasReadIn)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString text;
    };
    // clang-format off
    const Case cases[] = {
        {"UTF-8 without BOM", "買い物\r\n牛乳\r\n", u"買い物\n牛乳"_s},
        {"Windows-31J", "\x94\x83\x82\xA2\x95\xA8\r\n", u"買い物"_s},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" "買い物\r\n", u"買い物"_s},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MessageRecorder messages;
        const QString path = folder.Write(u"LV_MEMO.TXT"_s, c.bytes);
        const std::optional<MemoFileText> read = LoadMemoFile(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Text, c.text);
        // The loaded text has LF breaks and no final one, so the save has to put back CRLF and the
        // closing line break for the bytes to match.
        ASSERT_TRUE(SaveMemoFile(read->Text, path, {}, read->Encoding));
        EXPECT_EQ(folder.Read(u"LV_MEMO.TXT"_s), c.bytes);
        EXPECT_TRUE(messages.Messages.isEmpty());
    }
}

TEST(MemoFileTest, MissingFileIsEmptyAndAPipeIsNotRead)
{
    TestFolder folder;
    const std::optional<MemoFileText> missing = LoadMemoFile(folder.FilePath(u"none.txt"_s));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->Text.isEmpty());
    EXPECT_FALSE(missing->Encoding);
    // /dev/zero never ends, so reading it to the end would not return.
    EXPECT_FALSE(LoadMemoFile(u"/dev/zero"_s));
}
