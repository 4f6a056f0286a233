/*
 * Checks the way from bytes to text to lines and back: decoding, detecting the encoding,
 * splitting, encoding, and whole-file reads and saves. Many tests hand byte arrays straight to the
 * conversion functions, while the file tests work in a TestFolder and look at what a save leaves
 * there. Results are often compared as hex, so that a failure shows control codes and lone
 * surrogates that would not print. One test lowers a limit that holds for the whole process, so
 * the guard that does it lives in a block of its own and is gone before the results are checked.
 */
#include "TextFile.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Takes ints because a byte such as 0xEF in a braced list of char would be a narrowing error where
// char is signed. Zero bytes are kept, whereas a QByteArray made from a plain literal ends at the
// first one.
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

// Gives one group of four hex digits per UTF-16 unit, not per character: A gives 0041, while
// U+1F600 gives d83d de00.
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
    // The argument becomes the soft limit and must not exceed the hard one, or setrlimit refuses
    // it and nothing is limited.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process. Ignored, it lets the write that crosses the limit
        // return an error, which is what the save has to handle. This must come before the limit
        // is lowered.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the limit goes back up first, so there is no moment with the low
    // limit and the default signal action together.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

// Hidden entries are included so that a leftover temporary file would show up under a dotted name
// too. QDir sorts by name, ignoring case, so callers can compare with a fixed list.
QStringList FolderEntries(const TestFolder &folder)
{
    return QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The same five characters are given in four encodings and must decode to the same text, with the
// byte-order mark gone from the result.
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
    // No bytes at all and a mark with nothing after it both decode to empty text.
    EXPECT_EQ(DecodeText({}), QString());
    EXPECT_EQ(DecodeText(Bytes({ 0xEF, 0xBB, 0xBF })), QString());
}

// A lead byte with an impossible trail byte becomes U+FFFD alone, and the next byte is read
// afresh: 81 20 41 gives U+FFFD, space, A. A well-formed pair without a character, 85 40, is
// consumed whole and gives a single U+FFFD.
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

TEST(DecodeText, MarksATruncatedUtf16UnitAndUnpairedSurrogates)
{
    // The odd byte 42 at the end is half a unit, and becomes one U+FFFD instead of being dropped.
    EXPECT_EQ(DecodeText(Bytes({ 0xFF, 0xFE, 0x41, 0x00, 0x42 })), u"A\uFFFD"_s);
    // A lone high or low surrogate could be written back in no encoding; a pair stays.
    EXPECT_EQ(DecodeText(Bytes({ 0xFF, 0xFE, 0x4E, 0xD8, 0x00, 0x00 })),
              QStringView(u"\uFFFD\0", 2));
    // Big-endian DC00 is a low surrogate with no high one before it, so it alone is replaced and
    // the A after it survives.
    EXPECT_EQ(DecodeText(Bytes({ 0xFE, 0xFF, 0xDC, 0x00, 0x00, 0x41 })), u"\uFFFDA"_s);
    // The units D83D DE00 form a valid pair, so they must not be replaced one by one.
    EXPECT_EQ(DecodeText(Bytes({ 0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE })), u"\U0001F600"_s);
}

// CR LF counts as one break, a lone CR or LF as one each, so a CR CR LF gives two. A break ends a
// line and does not open another: "a" with CR LF is one line, CR LF alone is one empty line, and
// empty text has no lines. A backslash followed by n is ordinary text.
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

// The mark is written once, at the front, and even when there are no lines. An empty line still
// gets its own CR LF.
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
    // Starts as true, so the check below also proves that the call sets the flag when nothing went
    // wrong.
    bool fellBack = true;
    const QByteArray bytes = EncodeLines({ text }, TextEncoding::Ansi, &fellBack);
    EXPECT_FALSE(fellBack);
    // Two bytes each for the first three characters: 87 40, 87 8A and FB FC. The last has two
    // codes in Windows-31J, so this pins down which one is written.
    EXPECT_EQ(Hex(bytes.first(6)), Hex(Bytes({ 0x87, 0x40, 0x87, 0x8A, 0xFB, 0xFC })));
    // The prepended 1A 1C come first, so the expected tail is 1A 1C 7F 80 A0 FF and the line
    // break. U+F8F0 and U+F8F3 go back to the single bytes A0 and FF.
    EXPECT_EQ(Hex(bytes.last(8)),
              Hex(Bytes({ 0x7F, 0x80, 0xA0, 0xFF, 0x0D, 0x0A }).prepend(Bytes({ 0x1A, 0x1C }))));
    EXPECT_EQ(Codes(DecodeText(bytes)), Codes(text + u"\r\n"_s));

    // Bytes of a character with two codes read as the same text, whichever code is written.
    EXPECT_EQ(DecodeText(Bytes({ 0xED, 0x40 })), DecodeText(Bytes({ 0xFA, 0x5C })));
}

// This replacement does not count as a fallback: the file stays in Windows-31J and the flag must
// be false, although the typed character itself is not kept.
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

// One character that does not fit moves the whole file to UTF-8 with BOM, including the lines that
// Windows-31J could hold.
TEST(EncodeLines, FallsBackToUtf8WhenWindows31JCannotHoldTheText)
{
    const QString loneSurrogate(QChar(0xD800));
    for (const QString &odd : { u"é"_s, u"😀"_s, u"¥"_s, u"\uFFFD"_s, loneSurrogate }) {
        SCOPED_TRACE(Codes(odd));
        // The look-alikes stay as typed in the UTF-8 file.
        const QStringList lines { u"10〜20"_s, u"値段 "_s + odd + u" 表"_s };
        // Starts as false here, the opposite of what is expected, so that a flag left unset fails
        // the test.
        bool fellBack = false;
        const QByteArray bytes = EncodeLines(lines, TextEncoding::Ansi, &fellBack);
        EXPECT_TRUE(fellBack);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(bytes.contains("\xFC\xFC"));
        // A lone surrogate has no UTF-8 form, so that text cannot come back unchanged; for it only
        // the fallback and the mark are checked.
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
    // The caller learns of the change of encoding from the result, and the next read finds the
    // encoding from the mark without being told.
    EXPECT_EQ(WriteTextLines(path, { u"é"_s }, TextEncoding::Ansi), SaveResult::SavedAsUtf8);
    EXPECT_EQ(ReadTextLines(path), QStringList { u"é"_s });
    EXPECT_EQ(WriteTextLines(path, lines, TextEncoding::Utf8Bom), SaveResult::Saved);
    EXPECT_EQ(ReadTextLines(path), lines);
    // After three saves over the same name the folder holds just that file, so no temporary file
    // was left behind.
    EXPECT_EQ(FolderEntries(folder), QStringList { u"LV_MEMO.TXT"_s });
}

// No value and an empty list are different answers: a missing file or a folder gives no value,
// while an existing file of zero bytes gives a list without lines.
TEST(TextFiles, ReadingWhatCannotBeReadGivesNothing)
{
    TestFolder folder;
    EXPECT_FALSE(ReadTextLines(folder.FilePath(u"missing.txt"_s)));
    EXPECT_FALSE(ReadTextLines(folder.Path()));
    EXPECT_EQ(ReadTextLines(folder.Write(u"empty.txt"_s, {})), QStringList());
}

// A save that puts a new file in place of the old one would give it default permissions unless it
// carried the old ones over.
TEST(TextFiles, ASaveKeepsThePermissionsOfTheFile)
{
    TestFolder folder;
    const QString path = folder.Write(u"private.txt"_s, "old\r\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
    // QFile::permissions also reports what the current user may do, as separate flags. The mask
    // leaves only the owner, group and other bits, which can be compared with those set above.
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
    // Each line takes 30 bytes in UTF-8 and 2 for its break, so the file would need 2000 * 32 + 3
    // = 64003 bytes, far more than the 4096 allowed below.
    const QStringList big(2000, u"とても長い予定の本文"_s);
    {
        // The write stops part-way, as on a full disk.
        const FileSizeLimit limit(4096);
        EXPECT_EQ(WriteTextLines(path, big, TextEncoding::Utf8Bom), SaveResult::Failed);
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray(10000, 'x')));
    }
    EXPECT_EQ(Hex(folder.Read(u"LV_DATA.TXT"_s)), Hex(old));
    // The part already written must be removed as well, not just kept away from the real name.
    EXPECT_EQ(FolderEntries(folder), QStringList { u"LV_DATA.TXT"_s });

    // A target that is a folder, or in a folder that does not exist.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(u"sub"_s));
    EXPECT_EQ(WriteTextLines(folder.FilePath(u"sub"_s), { u"a"_s }, TextEncoding::Ansi),
              SaveResult::Failed);
    // The failed save must not have replaced the folder with a file.
    EXPECT_TRUE(QFileInfo(folder.FilePath(u"sub"_s)).isDir());
    EXPECT_EQ(WriteTextLines(folder.FilePath(u"none/x.txt"_s), { u"a"_s }, TextEncoding::Ansi),
              SaveResult::Failed);
    // Also shows that the save did not create the missing folder "none".
    EXPECT_EQ(FolderEntries(folder), (QStringList { u"LV_DATA.TXT"_s, u"sub"_s }));
}

struct DetectCase
{
    const char *name;
    // Filled from plain literals, so the content ends at the first zero byte: the UTF-16 BE row
    // holds just its two mark bytes.
    QByteArray bytes;
    TextEncoding expected;
};

// A mark decides at once, whatever follows it. Without one the whole content must be valid UTF-8
// with at least one multi-byte character: a single bad byte at the end is enough for Ansi, and so
// is pure ASCII.
TEST(DetectEncoding, ByteOrderMarkElseValidMultiByteUtf8ElseWindows31J)
{
    // clang-format off
    const DetectCase cases[] = {
        {"empty", {}, TextEncoding::Ansi},
        {"pure ASCII", "0020240101=x\r\n", TextEncoding::Ansi},
        {"Windows-31J 表示", "\x95\x5C\x8E\xA6", TextEncoding::Ansi},
        {"UTF-8 表示", "\xE8\xA1\xA8\xE7\xA4\xBA", TextEncoding::Utf8},
        {"UTF-8 four bytes", "\xF0\xA0\xAE\x9F", TextEncoding::Utf8},
        {"UTF-8 BOM", "\xEF\xBB\xBFx", TextEncoding::Utf8Bom},
        {"UTF-8 BOM, invalid after", "\xEF\xBB\xBF\x95\x5C", TextEncoding::Utf8Bom},
        {"UTF-16 LE", "\xFF\xFEx\0", TextEncoding::Utf16Le},
        {"UTF-16 BE", "\xFE\xFF\0x", TextEncoding::Utf16Be},
        // Half-width ﾃｽ in Windows-31J is also valid UTF-8 (ý): taken for UTF-8.
        {"Windows-31J that is valid UTF-8", "\xC3\xBD", TextEncoding::Utf8},
        {"truncated at the end", "\xE8\xA1\xA8\xE7\xA4", TextEncoding::Ansi},
        {"truncated before a line break", "\xE8\xA1\r\n", TextEncoding::Ansi},
        {"lone continuation byte", "a\x80", TextEncoding::Ansi},
        {"overlong slash", "\xC0\xAF", TextEncoding::Ansi},
        {"overlong three bytes", "\xE0\x80\xAF", TextEncoding::Ansi},
        {"overlong four bytes", "\xF0\x80\x80\xAF", TextEncoding::Ansi},
        {"CESU-8 surrogate pair", "\xED\xA0\x80\xED\xB0\x80", TextEncoding::Ansi},
        {"above U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Ansi},
        {"valid, then one bad byte", "\xE8\xA1\xA8" "abc" "\xFF", TextEncoding::Ansi},
    };
    // clang-format on
    for (const DetectCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectEncoding(c.bytes), c.expected);
    }
    // A UTF-8 file without BOM decodes as UTF-8, line by line and whole.
    TestFolder folder;
    // Mixes LF and CR LF and has no mark, so the encoding has to be found from the characters
    // themselves.
    const QString path = folder.Write(u"memo.txt"_s, "表示\nｱ\r\n");
    const TextFileContent read = ReadTextFile(path);
    EXPECT_EQ(read.Result, TextFileContent::Read);
    EXPECT_EQ(read.Encoding, TextEncoding::Utf8);
    EXPECT_EQ(read.Lines, (QStringList { u"表示"_s, u"ｱ"_s }));
    EXPECT_EQ(DecodeText("表示"), u"表示"_s);
}

// Every encoding gives back the bytes it read, so that an edit touches only the edited
// line and a Linux editor's file stays as that editor wrote it.
TEST(TextFiles, WrittenBackInTheEncodingReadTheBytesStayTheSame)
{
    // clang-format off
    const QByteArray files[] = {
        "0020240101=\x95\x5C\r\n0020240102=x\r\n",
        "0020240101=表\r\n0020240102=x\r\n",
        "\xEF\xBB\xBF" "0020240101=表\r\n",
        QByteArray("\xFF\xFE" "x\0\x68\x88\r\0\n\0", 10),
        QByteArray("\xFE\xFF" "\0x\x88\x68\0\r\0\n", 10),
    };
    // clang-format on
    for (const QByteArray &bytes : files) {
        // Each of these files ends its lines with CR LF, because that is the only break
        // EncodeLines writes; a file with bare LF would not come back the same. The UTF-16 ones
        // are given their length, 10, as they contain zero bytes.
        SCOPED_TRACE(Hex(bytes));
        TestFolder folder;
        const TextFileContent read = ReadTextFile(folder.Write(u"f.txt"_s, bytes));
        ASSERT_EQ(read.Result, TextFileContent::Read);
        bool fellBack = true;
        EXPECT_EQ(Hex(EncodeLines(read.Lines, read.Encoding, &fellBack)), Hex(bytes));
        EXPECT_FALSE(fellBack);
    }
    // Without its mark, a leading U+FEFF would be taken for one: the mark is added.
    const QStringList withMark { u"\uFEFFx"_s };
    // Written plainly, U+FEFF would be EF BB BF at the start and vanish on reading. With the mark
    // added those bytes stand there twice, and the reader removes just the first three.
    const QByteArray bytes = EncodeLines(withMark, TextEncoding::Utf8);
    EXPECT_EQ(Hex(bytes), Hex("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n"));
    EXPECT_EQ(SplitLines(DecodeText(bytes)), withMark);
}

// Windows-31J bytes that a reader would take for a byte-order mark or for UTF-8 are never
// written: the text goes to UTF-8 with BOM instead, which keeps it.
TEST(EncodeLines, Windows31JThatWouldReadBackInAnotherEncodingIsWrittenAsUtf8)
{
    const QString bomLead = DecodeText("\xEF\xBB"); // a kanji whose bytes begin EF BB
    const QString cases[] = {
        u"\uF8F3\uF8F2 memo"_s, // FF FE: UTF-16 LE's mark
        u"\uF8F2\uF8F3"_s, // FE FF: UTF-16 BE's mark
        bomLead + u"ｿ"_s, // EF BB BF: UTF-8's mark
        u"ﾃｽ"_s, // C3 BD: valid UTF-8
    };
    for (const QString &text : cases) {
        SCOPED_TRACE(Codes(text));
        bool fellBack = false;
        const QByteArray bytes = EncodeLines({ text }, TextEncoding::Ansi, &fellBack);
        EXPECT_TRUE(fellBack);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(SplitLines(DecodeText(bytes)), QStringList { text });
    }
    // The same characters later in the file, or beside other Japanese text, stay
    // Windows-31J.
    bool fellBack = true;
    // After the x, FF FE no longer stands where a mark is looked for. FF can never occur in UTF-8,
    // and C4 before a CR is incomplete there, so the content is still read as Windows-31J.
    EXPECT_EQ(Hex(EncodeLines({ u"x\uF8F3\uF8F2"_s, u"ﾃｽﾄ"_s }, TextEncoding::Ansi, &fellBack)),
              Hex("x\xFF\xFE\r\n\xC3\xBD\xC4\r\n"));
    EXPECT_FALSE(fellBack);
}

TEST(TextFiles, OnlyRegularFilesAreRead)
{
    TestFolder folder;
    const QString fifo = folder.FilePath(u"fifo"_s);
    // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would hang
    // the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Neither blocks on the pipe nor reads the endless device.
    for (const QString &path : { fifo, u"/dev/zero"_s, folder.Path() }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ReadTextFile(path).Result, TextFileContent::NotAFile);
        EXPECT_FALSE(ReadTextLines(path));
    }
    // A path with nothing behind it is reported differently from one that exists but is no regular
    // file.
    EXPECT_EQ(ReadTextFile(folder.FilePath(u"missing"_s)).Result, TextFileContent::CannotRead);
}
