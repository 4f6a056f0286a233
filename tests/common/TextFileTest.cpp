#include "TextFile.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

std::string Hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

std::string Codes(const QString &text)
{
    std::string out;
    for (const QChar c : text)
        out += QString::number(c.unicode(), 16).rightJustified(4, u'0').toStdString() + ' ';
    return out;
}

// Limits the size of files this process may write, so that a save fails half-way as it
// would on a full disk; root is not exempt, unlike a read-only folder.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

QStringList FolderEntries(const TestFolder &folder)
{
    return QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(DecodeText, RecognisesByteOrderMarksElseReadsWindows31J)
{
    const QString text = u"日本\\表ソ"_s;
    struct Case
    {
        const char *Name;
        QByteArray Bytes;
    };
    const Case cases[] = {
        { "utf-8", Bytes({ 0xEF, 0xBB, 0xBF }) + text.toUtf8() },
        { "utf-16le",
          Bytes({ 0xFF, 0xFE, 0xE5, 0x65, 0x2C, 0x67, 0x5C, 0x00, 0x68, 0x88, 0xBD, 0x30 }) },
        { "utf-16be",
          Bytes({ 0xFE, 0xFF, 0x65, 0xE5, 0x67, 0x2C, 0x00, 0x5C, 0x88, 0x68, 0x30, 0xBD }) },
        // 表 and ソ end in 0x5C, the backslash byte.
        { "windows-31j", Bytes({ 0x93, 0xFA, 0x96, 0x7B, 0x5C, 0x95, 0x5C, 0x83, 0x5C }) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DecodeText(c.Bytes), text);
    }
    EXPECT_EQ(DecodeText({}), QString());
    EXPECT_EQ(DecodeText(Bytes({ 0xEF, 0xBB, 0xBF })), QString());
}

TEST(DecodeText, MarksBadWindows31JBytesAndKeepsControlCodes)
{
    struct Case
    {
        const char *Name;
        QByteArray Bytes;
        QString Expected;
    };
    const Case cases[] = {
        { "truncated last character", Bytes({ 0x41, 0x93 }), u"A\uFFFD"_s },
        { "bad trail byte", Bytes({ 0x81, 0x20, 0x41 }), u"\uFFFD A"_s },
        { "lead before a control code", Bytes({ 0x81, 0x7F }), u"\uFFFD\u007F"_s },
        { "unassigned pair", Bytes({ 0x85, 0x40 }), u"\uFFFD"_s },
        { "control codes", Bytes({ 0x1A, 0x1C, 0x7F, 0x09 }), u"\u001A\u001C\u007F\t"_s },
        { "single-byte extras", Bytes({ 0x80, 0xA0, 0xFD, 0xFE, 0xFF }),
          u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"_s },
        { "half-width katakana", Bytes({ 0xB1, 0xDD }), u"ｱﾝ"_s },
        { "user-defined area", Bytes({ 0xF0, 0x40 }), u"\uE000"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Codes(DecodeText(c.Bytes)), Codes(c.Expected));
    }
}

TEST(DecodeText, MarksATruncatedUtf16Unit)
{
    EXPECT_EQ(DecodeText(Bytes({ 0xFF, 0xFE, 0x41, 0x00, 0x42 })), u"A\uFFFD"_s);
}

TEST(SplitLines, BreaksAtCrLfAndCrLf)
{
    const std::pair<QString, QStringList> cases[] = {
        { u"a\r\nb\rc\nd"_s, { u"a"_s, u"b"_s, u"c"_s, u"d"_s } },
        { u"a\r\n"_s, { u"a"_s } },
        { u"a\n\n"_s, { u"a"_s, u""_s } },
        { u"a\r\r\n"_s, { u"a"_s, u""_s } },
        { u"\r\n"_s, { u""_s } },
        { u""_s, {} },
        { u"a\\nb"_s, { u"a\\nb"_s } },
    };
    for (const auto &[text, lines] : cases) {
        SCOPED_TRACE(Codes(text));
        EXPECT_EQ(SplitLines(text), lines);
    }
}

TEST(EncodeLines, EveryLineEndsWithCrLf)
{
    const QStringList lines { u"予定"_s, u""_s, u"a"_s };
    EXPECT_EQ(Hex(EncodeLines(lines, TextEncoding::Utf8Bom)),
              Hex(Bytes({ 0xEF, 0xBB, 0xBF }) + u"予定\r\n\r\na\r\n"_s.toUtf8()));
    EXPECT_EQ(Hex(EncodeLines(lines, TextEncoding::Ansi)),
              Hex(Bytes({ 0x97, 0x5C, 0x92, 0xE8, 0x0D, 0x0A, 0x0D, 0x0A, 0x61, 0x0D, 0x0A })));
    EXPECT_EQ(EncodeLines({}, TextEncoding::Ansi), QByteArray());
    EXPECT_EQ(Hex(EncodeLines({}, TextEncoding::Utf8Bom)), Hex(Bytes({ 0xEF, 0xBB, 0xBF })));
}

TEST(EncodeLines, Windows31JRoundTripsExtensionCharacters)
{
    // NEC row 13, NEC-selected and IBM extensions, user-defined area, control codes and the
    // single-byte extras.
    const QString text = u"①㈱髙纊ⅰ￢∵∥～－ｱ表ソ\\~\uE000\u001A\u001C\u007F\u0080\uF8F0\uF8F3"_s;
    bool fellBack = true;
    const QByteArray bytes = EncodeLines({ text }, TextEncoding::Ansi, &fellBack);
    EXPECT_FALSE(fellBack);
    EXPECT_EQ(Hex(bytes.first(6)), Hex(Bytes({ 0x87, 0x40, 0x87, 0x8A, 0xFB, 0xFC })));
    EXPECT_EQ(Hex(bytes.last(8)),
              Hex(Bytes({ 0x7F, 0x80, 0xA0, 0xFF, 0x0D, 0x0A }).prepend(Bytes({ 0x1A, 0x1C }))));
    EXPECT_EQ(Codes(DecodeText(bytes)), Codes(text + u"\r\n"_s));

    // Bytes of a character with two codes read as the same text, whichever code is written.
    EXPECT_EQ(DecodeText(Bytes({ 0xED, 0x40 })), DecodeText(Bytes({ 0xFA, 0x5C })));
}

TEST(EncodeLines, WritesTheSevenJisLookAlikesAsTheirWindowsTwins)
{
    struct Case
    {
        QChar Typed;
        QByteArray Bytes;
    };
    const Case cases[] = {
        { QChar(0x301C), Bytes({ 0x81, 0x60 }) }, { QChar(0x2016), Bytes({ 0x81, 0x61 }) },
        { QChar(0x2212), Bytes({ 0x81, 0x7C }) }, { QChar(0x00A2), Bytes({ 0x81, 0x91 }) },
        { QChar(0x00A3), Bytes({ 0x81, 0x92 }) }, { QChar(0x00AC), Bytes({ 0x81, 0xCA }) },
        { QChar(0x2014), Bytes({ 0x81, 0x5C }) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Codes(c.Typed));
        bool fellBack = true;
        EXPECT_EQ(Hex(EncodeLines({ QString(c.Typed) }, TextEncoding::Ansi, &fellBack)),
                  Hex(c.Bytes + "\r\n"));
        EXPECT_FALSE(fellBack);
    }
}

TEST(EncodeLines, FallsBackToUtf8WhenWindows31JCannotHoldTheText)
{
    const QString loneSurrogate(QChar(0xD800));
    for (const QString &odd : { u"é"_s, u"😀"_s, u"¥"_s, u"\uFFFD"_s, loneSurrogate }) {
        SCOPED_TRACE(Codes(odd));
        // The look-alikes stay as typed in the UTF-8 file.
        const QStringList lines { u"10〜20"_s, u"値段 "_s + odd + u" 表"_s };
        bool fellBack = false;
        const QByteArray bytes = EncodeLines(lines, TextEncoding::Ansi, &fellBack);
        EXPECT_TRUE(fellBack);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(bytes.contains("\xFC\xFC"));
        if (odd != loneSurrogate) {
            EXPECT_EQ(SplitLines(DecodeText(bytes)), lines);
        }
    }
}

TEST(TextFiles, SaveAndReadBack)
{
    TestFolder folder;
    const QString path = folder.FilePath(u"LV_MEMO.TXT"_s);
    const QStringList lines { u"0120240305=会議\\n資料"_s, u"0200000214=記念日"_s };

    EXPECT_EQ(WriteTextLines(path, lines, TextEncoding::Ansi), SaveResult::Saved);
    EXPECT_EQ(ReadTextLines(path), lines);
    EXPECT_EQ(WriteTextLines(path, { u"é"_s }, TextEncoding::Ansi), SaveResult::SavedAsUtf8);
    EXPECT_EQ(ReadTextLines(path), QStringList { u"é"_s });
    EXPECT_EQ(WriteTextLines(path, lines, TextEncoding::Utf8Bom), SaveResult::Saved);
    EXPECT_EQ(ReadTextLines(path), lines);
    EXPECT_EQ(FolderEntries(folder), QStringList { u"LV_MEMO.TXT"_s });
}

TEST(TextFiles, ReadingWhatCannotBeReadGivesNothing)
{
    TestFolder folder;
    EXPECT_FALSE(ReadTextLines(folder.FilePath(u"missing.txt"_s)));
    EXPECT_FALSE(ReadTextLines(folder.Path()));
    EXPECT_EQ(ReadTextLines(folder.Write(u"empty.txt"_s, {})), QStringList());
}

TEST(TextFiles, ASaveKeepsThePermissionsOfTheFile)
{
    TestFolder folder;
    const QString path = folder.Write(u"private.txt"_s, "old\r\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & modeBits, permissions);
}

TEST(TextFiles, AFailedSaveLeavesTheOldFileAsItWas)
{
    TestFolder folder;
    const QByteArray old = Bytes({ 0x8C, 0xC3, 0x82, 0xA2, 0x0D, 0x0A });
    const QString path = folder.Write(u"LV_DATA.TXT"_s, old);
    const QStringList big(2000, u"とても長い予定の本文"_s);
    {
        // The write stops part-way, as on a full disk.
        const FileSizeLimit limit(4096);
        EXPECT_EQ(WriteTextLines(path, big, TextEncoding::Utf8Bom), SaveResult::Failed);
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray(10000, 'x')));
    }
    EXPECT_EQ(Hex(folder.Read(u"LV_DATA.TXT"_s)), Hex(old));
    EXPECT_EQ(FolderEntries(folder), QStringList { u"LV_DATA.TXT"_s });

    // A target that is a folder, or in a folder that does not exist.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(u"sub"_s));
    EXPECT_EQ(WriteTextLines(folder.FilePath(u"sub"_s), { u"a"_s }, TextEncoding::Ansi),
              SaveResult::Failed);
    EXPECT_TRUE(QFileInfo(folder.FilePath(u"sub"_s)).isDir());
    EXPECT_EQ(WriteTextLines(folder.FilePath(u"none/x.txt"_s), { u"a"_s }, TextEncoding::Ansi),
              SaveResult::Failed);
    EXPECT_EQ(FolderEntries(folder), (QStringList { u"LV_DATA.TXT"_s, u"sub"_s }));
}
