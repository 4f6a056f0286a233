// lvcal --pdf as a script runs it: the program beside lvcal, offscreen, with the user's
// settings and data file.
#include "PdfText.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

using namespace Qt::StringLiterals;

namespace {

// Outcome of one run. The -1 stands for a timeout or a crash, so it matches none of the exit codes
// 0, 1 and 2 that the tests expect.
struct LvcalRun
{
    int ExitCode = -1;
    QString Err;
};

// Gives each test a folder of its own that takes the place of the user's configuration and data
// folders, so lvcal sees only the files the test has written there.
class LvcalPdfTest : public testing::Test
{
protected:
    LvcalPdfTest()
    {
        QDir(folder.Path()).mkpath(u"config/Lorvane"_s);
        QDir(folder.Path()).mkpath(u"data/Lorvane"_s);
    }

    LvcalRun Lvcal(const QStringList &args)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, folder.FilePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, folder.FilePath(u"data"_s));
        // Without a display, whatever the caller's platform setting says.
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"QT_QPA_PLATFORM"_s);
        process.setProcessEnvironment(environment);
        process.start(QDir(QCoreApplication::applicationDirPath()).filePath(u"lvcal"_s), args);
        // After two minutes the run counts as failed with the default -1. The QProcess destructor
        // then kills the program if it is still running.
        if (!process.waitForFinished(120'000))
            return {};
        // QProcess's exit code means something only after a normal exit, so a crash is turned into
        // -1 here.
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                 QString::fromUtf8(process.readAllStandardError()) };
    }

    // The same path on each call: a second run in one test replaces the first PDF, so read the
    // first before running again.
    QString Pdf() const { return folder.FilePath(u"cal.pdf"_s); }

    TestFolder folder;
};

TEST_F(LvcalPdfTest, YearAndMonthRanges)
{
    ASSERT_EQ(Lvcal({ u"--pdf"_s, Pdf(), u"2025"_s }).ExitCode, 0);
    PdfFacts facts = ReadPdfFacts(Pdf());
    EXPECT_EQ(facts.Pages, 13); // the year page, then the twelve months
    EXPECT_NEAR(facts.PageSize.width(), 595, 1);
    EXPECT_TRUE(ReadPdfText(Pdf(), 1, 1).contains(u"23日 天皇誕生日"_s));
    EXPECT_TRUE(ReadPdfText(Pdf(), 13, 13).contains(u"12"_s));

    // Three months from November 2024 run into January 2025, so New Year's Day has to be on page
    // 3.
    ASSERT_EQ(Lvcal({ u"--pdf"_s, Pdf(), u"--from"_s, u"2024-11"_s, u"--months"_s, u"3"_s,
                      u"--landscape"_s })
                  .ExitCode,
              0);
    facts = ReadPdfFacts(Pdf());
    EXPECT_EQ(facts.Pages, 3);
    EXPECT_NEAR(facts.PageSize.width(), 842, 1);
    EXPECT_TRUE(ReadPdfText(Pdf(), 3, 3).contains(u"元日"_s));
}

TEST_F(LvcalPdfTest, NotesFromTheProgramsDataFileWithItsSettings)
{
    // The literal is split after the byte order mark because a hex escape takes in all hex digits
    // that follow: joined up, \xBF would swallow the digits of the date. The line itself is a
    // two-digit category, then the date as yyyyMMdd, then the note.
    folder.Write(u"data/Lorvane/LV_DATA.TXT"_s,
                 "\xEF\xBB\xBF"
                 "0020250211=\xE6\xAD\xAF\xE5\x8C\xBB\xE8\x80\x85\r\n"); // 歯医者
    folder.Write(u"config/Lorvane/Lorvane.INI"_s, "[Option]\r\nWeekStart=2\r\n");
    // First without --notes: the data file is there, yet its note must stay out. The second run
    // differs only in that option.
    ASSERT_EQ(Lvcal({ u"--pdf"_s, Pdf(), u"2025-02"_s }).ExitCode, 0);
    EXPECT_FALSE(ReadPdfText(Pdf()).contains(u"歯医者"_s));
    ASSERT_EQ(Lvcal({ u"--pdf"_s, Pdf(), u"2025-02"_s, u"--notes"_s }).ExitCode, 0);
    EXPECT_TRUE(ReadPdfText(Pdf()).contains(u"歯医者"_s));
    // The week starts on Monday, as the settings say.
    EXPECT_TRUE(
        ReadPdfText(Pdf(), 1, 1, true)
            .contains(QRegularExpression(u"^\\s*月\\s+火\\s+水\\s+木\\s+金\\s+土\\s+日\\s*$"_s,
                                         QRegularExpression::MultilineOption)));
}

// Relative names in the settings start from the folder of the user's files, as in the
// program, wherever lvcal is run from.
TEST_F(LvcalPdfTest, RelativeFilesOfTheSettingsStartInTheUsersFolder)
{
    folder.Write(u"data/Lorvane/notes.txt"_s,
                 "\xEF\xBB\xBF"
                 "0020250211=\xE6\xAD\xAF\xE5\x8C\xBB\xE8\x80\x85\r\n"); // 歯医者
    folder.Write(u"data/Lorvane/info.txt"_s, "2025/02/12=\xE9\x9B\xAA\r\n"); // 雪
    // Both files are named without a folder. Lvcal() sets no working directory, so the run
    // inherits the test's own, and the names have to be looked up under data/Lorvane for the note
    // and the extra information to appear.
    folder.Write(u"config/Lorvane/Lorvane.INI"_s,
                 "[General]\r\nDataFile=notes.txt\r\nExtInfFile=info.txt\r\n");
    ASSERT_EQ(Lvcal({ u"--pdf"_s, Pdf(), u"2025-02"_s, u"--notes"_s }).ExitCode, 0);
    const QString text = ReadPdfText(Pdf());
    EXPECT_TRUE(text.contains(u"歯医者"_s));
    EXPECT_TRUE(text.contains(u"雪"_s));
}

// The table expects 2 for arguments that are wrong in themselves and 1 where a file cannot be
// found or written.
TEST_F(LvcalPdfTest, FailuresSayWhyAndWriteNothing)
{
    struct Case
    {
        QStringList Args;
        int ExitCode;
        // Only a telling part of the message, looked for anywhere in the standard error output.
        QString Message;
    };
    const QString pdf = Pdf();
    const QList<Case> cases = {
        { { u"--pdf"_s }, 2, u"--pdf の後に値を指定してください"_s },
        { { u"--pdf"_s, pdf, u"2025-13"_s }, 2, u"「2025-13」は YYYY-MM"_s },
        { { u"--pdf"_s, pdf, u"--months"_s, u"0"_s }, 2, u"--months には 1 から 120"_s },
        { { u"--pdf"_s, pdf, u"2025"_s, u"--week"_s, u"2025-02-01"_s }, 2, u"どれか一つだけ"_s },
        { { u"--pdf"_s, pdf, u"--bogus"_s }, 2, u"不明なオプション「--bogus」"_s },
        { { u"--pdf"_s, pdf, u"--notes"_s, u"--data"_s, folder.FilePath(u"none.txt"_s) },
          1,
          u"が見つかりません"_s },
        { { u"--pdf"_s, folder.FilePath(u"no/such/dir.pdf"_s) }, 1, u"書き込めませんでした"_s },
    };
    for (const Case &c : cases) {
        const LvcalRun run = Lvcal(c.Args);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Args.join(u' ').toStdString();
        EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
        // Checked after every run, including the one that aims at another path: no case may leave
        // a file at the usual place.
        EXPECT_FALSE(QFile::exists(pdf)) << c.Args.join(u' ').toStdString();
    }
}

TEST_F(LvcalPdfTest, HelpNamesTheOptions)
{
    // Started directly, not through Lvcal(), because the help goes to standard output and LvcalRun
    // keeps only standard error.
    QProcess process;
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(u"lvcal"_s),
                  { u"--help"_s });
    ASSERT_TRUE(process.waitForFinished(60'000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(out.contains(u"--months N"_s));
    EXPECT_TRUE(out.contains(u"--notes"_s));
}

} // namespace
