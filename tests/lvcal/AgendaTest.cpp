// lvcal --notes: the notes of a date range read from a data file.
#include "LvcalRun.h"
#include "TestFolder.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Sorted as the program saves: by category, year, month and day.
const QStringList kNotes = {
    u"0020231231=大晦日の準備"_s,
    u"0020240101=初詣\\n神田明神"_s,
    u"0020240105=仕事始め"_s,
    u"0120240101=年賀状の返事"_s,
    u"0120240102="_s, // an empty text is no note
    u"0200000101=元日の記念"_s,
    u"0200000229=閏日の誕生日"_s,
    u"0200001231=結婚記念日"_s,
};

QString WriteData(const TestFolder &folder, const QStringList &lines, TextEncoding encoding,
                  const QString &name = u"LV_DATA.TXT"_s)
{
    return folder.Write(name, EncodeLines(lines, encoding));
}

LvcalRun Notes(const QString &data, const QStringList &range, bool tsv = true)
{
    QStringList args { u"--notes"_s };
    args << range << u"--data"_s << data;
    if (tsv)
        args << u"--tsv"_s;
    return Lvcal(args);
}

TEST(Agenda, CategoriesAnniversariesAndLineBreaksInBothEncodings)
{
    const QStringList expected = {
        u"2023-12-31\t予定1\t大晦日の準備"_s,    u"2023-12-31\t記念日\t結婚記念日"_s,
        u"2024-01-01\t予定1\t初詣\\n神田明神"_s, u"2024-01-01\t予定2\t年賀状の返事"_s,
        u"2024-01-01\t記念日\t元日の記念"_s,
    };
    for (const TextEncoding encoding : { TextEncoding::Ansi, TextEncoding::Utf8Bom }) {
        TestFolder folder;
        const QString data = WriteData(folder, kNotes, encoding);
        const QByteArray before = folder.Read(u"LV_DATA.TXT"_s);
        const LvcalRun run = Notes(data, { u"2023-12-31"_s, u"2024-01-02"_s });
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(Lines(run.out), expected) << run.out.toStdString();
        EXPECT_EQ(folder.Read(u"LV_DATA.TXT"_s), before); // only read
    }
}

// The encoding is the whole file's: a Windows-31J slice such as ﾃｽ (C3 BD) would pass
// for UTF-8 on its own, and a file from a Linux editor is UTF-8 without a mark.
TEST(Agenda, TheFilesEncodingDecidesEveryRange)
{
    const QStringList lines = { u"0020240101=表"_s, u"0020240105=ﾃｽ"_s };
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        { "windows-31j", EncodeLines(lines, TextEncoding::Ansi) },
        { "utf-8 without mark", EncodeLines(lines, TextEncoding::Utf8) },
    };
    for (const auto &file : files) {
        TestFolder folder;
        const LvcalRun run = Notes(folder.Write(u"LV_DATA.TXT"_s, file.bytes), { u"2024-01-05"_s });
        ASSERT_EQ(run.exitCode, 0) << file.name << run.err.toStdString();
        EXPECT_EQ(Lines(run.out), QStringList { u"2024-01-05\t予定1\tﾃｽ"_s }) << file.name;
    }
}

TEST(Agenda, ListingShowsEachDayWithItsNotes)
{
    TestFolder folder;
    const QString data = WriteData(folder, kNotes, TextEncoding::Ansi);
    const LvcalRun run = Notes(data, { u"2024-01-01"_s, u"--days"_s, u"5"_s }, false);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              u"2024-01-01 (月)\n"
              u"  予定1   初詣\n"
              u"          神田明神\n"
              u"  予定2   年賀状の返事\n"
              u"  記念日  元日の記念\n"
              u"\n"
              u"2024-01-05 (金)\n"
              u"  予定1   仕事始め\n"_s);
}

TEST(Agenda, TwentyNinthOfFebruaryOnlyInLeapYears)
{
    TestFolder folder;
    const QString data = WriteData(folder, kNotes, TextEncoding::Ansi);
    const LvcalRun leap = Notes(data, { u"2024-02-28"_s, u"2024-03-01"_s });
    EXPECT_EQ(leap.out, u"2024-02-29\t記念日\t閏日の誕生日\n");
    const LvcalRun common = Notes(data, { u"2023-02-28"_s, u"2023-03-01"_s });
    EXPECT_EQ(common.exitCode, 0);
    EXPECT_EQ(common.out, u"");
    // Over years, once in each leap year.
    const LvcalRun years = Notes(data, { u"2023-01-02"_s, u"2028-12-30"_s });
    EXPECT_EQ(years.out.count(u"閏日の誕生日"), 2) << years.out.toStdString();
}

// A line added out of order by another program is still found, and of two lines with one
// key only the first counts, as in the program.
TEST(Agenda, UnsortedFileIsReadInFull)
{
    QStringList lines = kNotes;
    lines << u"0020240103=後から足した予定"_s << u"0020240105=二行目の同じ日付"_s;
    TestFolder folder;
    const QString data = WriteData(folder, lines, TextEncoding::Ansi);
    const LvcalRun run = Notes(data, { u"2024-01-03"_s, u"2024-01-05"_s });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Lines(run.out),
              QStringList(
                  { u"2024-01-03\t予定1\t後から足した予定"_s, u"2024-01-05\t予定1\t仕事始め"_s }));
}

// The first line of a key counts even when its text is empty: it hides the later lines of
// that key, as in the program's look-ups, in a searched file and in one read in full.
TEST(Agenda, AnEmptyFirstLineOfAKeyHidesTheLaterOnes)
{
    const QStringList sorted { u"0020240105="_s, u"0020240105=隠れた行"_s };
    const QStringList unsorted = sorted + QStringList { u"0020240101=後から"_s };
    for (const QStringList &lines : { sorted, unsorted }) {
        TestFolder folder;
        const LvcalRun run
            = Notes(WriteData(folder, lines, TextEncoding::Ansi), { u"2024-01-05"_s });
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, u"");
    }
}

// The search for a range in a sorted file against a plain look-up of every day, over many
// ranges of a file of a few thousand notes with gaps, line ends CR LF and LF.
TEST(Agenda, SearchedRangesMatchEveryDay)
{
    std::mt19937 random(1975);
    std::map<QString, QString> entries; // sorted by key
    for (int i = 0; i < 3000; ++i) {
        const QDate day = QDate(2018, 1, 1).addDays(std::uniform_int_distribution(0, 2500)(random));
        const int category = std::uniform_int_distribution(0, 2)(random);
        const QString key = category == 2
            ? u"020000%1"_s.arg(day.toString(u"MMdd"_s))
            : u"0%1%2"_s.arg(category).arg(day.toString(u"yyyyMMdd"_s));
        entries[key] = u"メモ %1"_s.arg(i);
    }
    QStringList lines;
    for (const auto &[key, text] : entries)
        lines << key + u'=' + text;

    TestFolder folder;
    const QString crlf = WriteData(folder, lines, TextEncoding::Ansi, u"crlf.txt"_s);
    const QString lf
        = folder.Write(u"lf.txt"_s, EncodeLines(lines, TextEncoding::Ansi).replace("\r\n", "\n"));
    for (int i = 0; i < 12; ++i) {
        const QDate from
            = QDate(2017, 12, 1).addDays(std::uniform_int_distribution(0, 2600)(random));
        const QDate to = from.addDays(std::uniform_int_distribution(0, i < 6 ? 20 : 500)(random));
        QStringList expected;
        for (QDate day = from; day <= to; day = day.addDays(1)) {
            for (const QString &key :
                 { u"00"_s + day.toString(u"yyyyMMdd"_s), u"01"_s + day.toString(u"yyyyMMdd"_s),
                   u"020000"_s + day.toString(u"MMdd"_s) }) {
                const auto found = entries.find(key);
                if (found != entries.end())
                    expected << u"%1\t%2\t%3"_s.arg(
                        day.toString(Qt::ISODate),
                        QStringList { u"予定1"_s, u"予定2"_s, u"記念日"_s }[key.left(2).toInt()],
                        found->second);
            }
        }
        const QStringList range { from.toString(Qt::ISODate), to.toString(Qt::ISODate) };
        const std::string wanted = expected.join(u'\n').toStdString();
        EXPECT_EQ(Lines(Notes(crlf, range).out).join(u'\n').toStdString(), wanted);
        EXPECT_EQ(Lines(Notes(lf, range).out).join(u'\n').toStdString(), wanted);
    }
}

TEST(Agenda, FilesItCannotUse)
{
    TestFolder folder;
    const LvcalRun missing = Notes(folder.FilePath(u"ない.TXT"_s), { u"2024-01-01"_s });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, u"");
    EXPECT_TRUE(missing.err.startsWith(u"lvcal: データファイル「")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains(u"がありません。")) << missing.err.toStdString();

    // The program refuses a file whose first line is no entry; so does the agenda.
    const QString foreign = WriteData(folder, { u"件名,日付"_s, u"0020240101=x"_s },
                                      TextEncoding::Ansi, u"foreign.csv"_s);
    const LvcalRun rejected = Notes(foreign, { u"2024-01-01"_s });
    EXPECT_EQ(rejected.exitCode, 1);
    EXPECT_TRUE(rejected.err.contains(u"不正なデータ内容です")) << rejected.err.toStdString();

    const LvcalRun folderAsFile = Notes(folder.Path(), { u"2024-01-01"_s });
    EXPECT_EQ(folderAsFile.exitCode, 1);
    EXPECT_TRUE(folderAsFile.err.contains(u"通常のファイルではありません"))
        << folderAsFile.err.toStdString();

    // A second byte-order mark is text, so the first line is no entry: refused, as the
    // program refuses it.
    const LvcalRun twoMarks = Notes(folder.Write(u"bom.txt"_s,
                                                 "\xEF\xBB\xBF\xEF\xBB\xBF"
                                                 "0020240101=x\r\n"),
                                    { u"2024-01-01"_s });
    EXPECT_EQ(twoMarks.exitCode, 1);
    EXPECT_TRUE(twoMarks.err.contains(u"不正なデータ内容です")) << twoMarks.err.toStdString();

    // An empty file has no notes.
    const LvcalRun empty = Notes(folder.Write(u"empty.txt"_s, {}), { u"2024-01-01"_s });
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, u"");
}

// Without --data, the data file of the program's settings, relative to the folder of the
// user's files, or the default file there. A portable copy (its settings file beside the
// program) keeps them in the program's folder.
TEST(Agenda, ReadsTheProgramsDataFile)
{
    TestFolder folder;
    const QString program = CopyLvcal(folder);
    ASSERT_FALSE(program.isEmpty());
    folder.Write(u"Lorvane.INI"_s, {});
    WriteData(folder, { u"0020240101=既定のファイル"_s }, TextEncoding::Ansi);
    const QStringList args { u"--notes"_s, u"2024-01-01"_s, u"--tsv"_s };
    EXPECT_EQ(Lvcal(args, program).out, u"2024-01-01\t予定1\t既定のファイル\n");

    ASSERT_TRUE(QDir(folder.Path()).mkpath(u"data"_s));
    WriteData(folder, { u"0020240101=設定のファイル"_s }, TextEncoding::Utf8Bom,
              u"data/notes.txt"_s);
    folder.Write(u"Lorvane.INI"_s, "\xEF\xBB\xBF[General]\r\nDataFile=data/notes.txt\r\n");
    EXPECT_EQ(Lvcal(args, program).out, u"2024-01-01\t予定1\t設定のファイル\n");
}

// An installed program keeps them in the user's XDG folders, whatever lies beside it.
TEST(Agenda, InstalledReadsTheUsersFolders)
{
    TestFolder folder;
    const QString program = CopyLvcal(folder);
    ASSERT_FALSE(program.isEmpty());
    WriteData(folder, { u"0020240101=プログラムの横"_s }, TextEncoding::Ansi);
    TestFolder home;
    ASSERT_TRUE(QDir(home.Path()).mkpath(u"config/Lorvane"_s));
    ASSERT_TRUE(QDir(home.Path()).mkpath(u"data/Lorvane"_s));
    // lvcal inherits them; each test runs in a process of its own.
    qputenv("XDG_CONFIG_HOME", home.FilePath(u"config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", home.FilePath(u"data"_s).toUtf8());
    const QStringList args { u"--notes"_s, u"2024-01-01"_s, u"--tsv"_s };

    WriteData(home, { u"0020240101=利用者のフォルダー"_s }, TextEncoding::Ansi,
              u"data/Lorvane/LV_DATA.TXT"_s);
    EXPECT_EQ(Lvcal(args, program).out, u"2024-01-01\t予定1\t利用者のフォルダー\n");

    WriteData(home, { u"0020240101=設定のファイル"_s }, TextEncoding::Ansi,
              u"data/Lorvane/notes.txt"_s);
    home.Write(u"config/Lorvane/Lorvane.INI"_s, "[General]\r\nDataFile=notes.txt\r\n");
    EXPECT_EQ(Lvcal(args, program).out, u"2024-01-01\t予定1\t設定のファイル\n");
}

TEST(Agenda, BadArgumentsExitWithTwo)
{
    const std::vector<QStringList> cases = {
        { u"--notes"_s, u"2024-02-30"_s },
        { u"--notes"_s, u"2024-01-05"_s, u"2024-01-01"_s },
        { u"--notes"_s, u"2024-01-01"_s, u"2024-01-05"_s, u"--days"_s, u"3"_s },
        { u"--notes"_s, u"2024-01-01"_s, u"--days"_s, u"0"_s },
        { u"--notes"_s, u"2024-01-01"_s, u"--days"_s, u"x"_s },
        { u"--notes"_s, u"--data"_s },
        { u"--notes"_s, u"--bogus"_s },
        { u"--notes"_s, u"2024-01-01"_s, u"2024-01-02"_s, u"2024-01-03"_s },
    };
    for (const QStringList &args : cases) {
        const LvcalRun run = Lvcal(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(u"lvcal: ")) << run.err.toStdString();
        EXPECT_EQ(run.out, u"");
    }
}

} // namespace
