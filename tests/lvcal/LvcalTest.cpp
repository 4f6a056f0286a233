// Runs the built lvcal, which sits beside this test binary.
#include "LvcalRun.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString LinkedLibraries(const QString &program)
{
    QProcess ldd;
    ldd.start(u"ldd"_s, { QDir(QCoreApplication::applicationDirPath()).filePath(program) });
    EXPECT_TRUE(ldd.waitForFinished(30'000));
    return QString::fromUtf8(ldd.readAllStandardOutput());
}

// lvcal and its iCalendar program run where no display library is installed: only QtCore
// among Qt's libraries. Only the iCalendar program loads libical, which the other modes do
// not need at their start.
TEST(Lvcal, LoadsNoQtGuiLibrary)
{
    for (const QString &program : { u"lvcal"_s, u"lvcal-ics"_s }) {
        const QString libraries = LinkedLibraries(program);
        EXPECT_TRUE(libraries.contains(u"libQt6Core")) << program.toStdString();
        static const QRegularExpression qtLibrary(u"libQt6\\w+"_s);
        QStringList qt;
        for (const QRegularExpressionMatch &match : qtLibrary.globalMatch(libraries))
            qt << match.captured();
        qt.removeDuplicates();
        EXPECT_EQ(qt, QStringList { u"libQt6Core"_s }) << libraries.toStdString();
    }
    EXPECT_FALSE(LinkedLibraries(u"lvcal"_s).contains(u"libical"));
}

TEST(Lvcal, Help)
{
    const LvcalRun run = Lvcal({ u"--help"_s });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(u"--tsv FROM TO"));
    EXPECT_TRUE(run.out.contains(u"YYYY-MM"));
    EXPECT_EQ(run.err, u"");
}

TEST(Lvcal, BadArgumentsExitWithTwo)
{
    const std::vector<QStringList> cases = {
        { u"2025-13"_s },
        { u"2025-2"_s },
        { u"--bogus"_s },
        { u"2025-01"_s, u"2025-02"_s },
        { u"--tsv"_s, u"2025-01-01"_s },
        { u"--tsv"_s, u"2025-02-30"_s, u"2025-03-01"_s },
        { u"--tsv"_s, u"2025-01-01"_s, u"20250201"_s },
        { u"--tsv"_s, u"2025-03-01"_s, u"2025-02-01"_s },
    };
    for (const QStringList &args : cases) {
        const LvcalRun run = Lvcal(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(u"lvcal: ")) << run.err.toStdString();
        EXPECT_EQ(run.out, u"");
    }
}

TEST(Lvcal, TsvColumns)
{
    const LvcalRun run = Lvcal({ u"--tsv"_s, u"2019-04-29"_s, u"2019-05-06"_s });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, u"");
    const QStringList lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8);

    const QRegularExpression number(u"^\\d+\\.\\d{6}$"_s);
    const QRegularExpression moment(u"^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$"_s);
    for (const QString &line : lines) {
        const QStringList columns = line.split(u'\t');
        ASSERT_EQ(columns.size(), 9) << line.toStdString();
        for (int i = 4; i <= 6; ++i)
            EXPECT_TRUE(number.match(columns[i]).hasMatch()) << line.toStdString();
        EXPECT_TRUE(moment.match(columns[7]).hasMatch()) << line.toStdString();
        EXPECT_TRUE(moment.match(columns[8]).hasMatch()) << line.toStdString();
        EXPECT_FALSE(columns[3].isEmpty());
    }
    const QStringList accession = lines[2].split(u'\t');
    EXPECT_EQ(accession[0], u"2019-05-01");
    EXPECT_EQ(accession[1], u"4");
    EXPECT_EQ(accession[2], u"天皇の即位の日");
    EXPECT_EQ(lines[1].split(u'\t')[2], u"国民の休日");
    // Full moon 2019-05-19 06:11 JST and new moon 2019-05-05 07:45, each plus half an hour.
    EXPECT_TRUE(accession[7].startsWith(u"2019-05-19 06:"));
    EXPECT_TRUE(accession[8].startsWith(u"2019-05-05 08:"));
    const QStringList afterNewMoon = lines[6].split(u'\t');
    EXPECT_EQ(afterNewMoon[0], u"2019-05-05");
    EXPECT_TRUE(afterNewMoon[8].startsWith(u"2019-06-03 ")); // the new moon of the 5th itself
}

// A long range is computed in pieces on several threads: every line must still be its own
// date's, in date order, whatever piece it falls in and wherever the pieces start, and as when
// that day is asked for alone.
TEST(Lvcal, LongRangeLinesAreThoseOfSingleDays)
{
    const QDate first(1975, 1, 1);
    const QDate last(1978, 2, 10);
    const auto range = [&](QDate from) {
        const LvcalRun run
            = Lvcal({ u"--tsv"_s, from.toString(Qt::ISODate), last.toString(Qt::ISODate) });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return Lines(run.out);
    };
    const QStringList lines = range(first);
    ASSERT_EQ(lines.size(), first.daysTo(last) + 1);
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_TRUE(lines[i].startsWith(first.addDays(i).toString(Qt::ISODate) + u'\t')) << i;
    constexpr qsizetype kShift = 5;
    EXPECT_EQ(range(first.addDays(kShift)), lines.mid(kShift));
    for (const qsizetype i : { 0, 128, 1136 }) {
        const QString day = first.addDays(i).toString(Qt::ISODate);
        EXPECT_EQ(Lvcal({ u"--tsv"_s, day, day }).out, lines[i] + u'\n') << day.toStdString();
    }
}

// The moments are Japan time whatever the machine's zone; in New Zealand the full moon of
// 2026-09-27 02:18 falls in the hour skipped by daylight saving.
TEST(Lvcal, PhaseMomentsDoNotDependOnTheTimeZone)
{
    const QStringList args { u"--tsv"_s, u"2026-09-20"_s, u"2026-09-20"_s };
    const LvcalRun utc = Lvcal(args, {}, u"UTC"_s);
    const LvcalRun auckland = Lvcal(args, {}, u"Pacific/Auckland"_s);
    ASSERT_EQ(utc.exitCode, 0) << utc.err.toStdString();
    EXPECT_EQ(utc.out.split(u'\t').value(7), u"2026-09-27 02:18");
    EXPECT_EQ(auckland.out.toStdString(), utc.out.toStdString());
}

TEST(Lvcal, AlmanacOnlyFrom1975To2050)
{
    const LvcalRun run = Lvcal({ u"--tsv"_s, u"1974-12-31"_s, u"1975-01-01"_s });
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].split(u'\t')[3], u"");
    EXPECT_FALSE(lines[1].split(u'\t')[3].isEmpty());
}

TEST(Lvcal, Month)
{
    const LvcalRun run = Lvcal({ u"2025-02"_s });
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1 + 28);
    EXPECT_EQ(lines[0], u"2025年2月");
    EXPECT_TRUE(lines[11].startsWith(u"11 (火)  建国記念の日  旧")) << lines[11].toStdString();
    EXPECT_TRUE(lines[12].startsWith(u"12 (水)  旧")) << lines[12].toStdString();
    for (int day = 1; day <= 28; ++day)
        EXPECT_TRUE(lines[day].contains(u"月齢 ")) << lines[day].toStdString();

    // The month of the run: taken before and after it, since it may end in between.
    const QDate before = QDate::currentDate();
    const LvcalRun thisMonth = Lvcal({});
    ASSERT_EQ(thisMonth.exitCode, 0);
    const QDate after = QDate::currentDate();
    const auto heading = [](QDate day) { return u"%1年%2月\n"_s.arg(day.year()).arg(day.month()); };
    EXPECT_TRUE(thisMonth.out.startsWith(heading(before))
                || thisMonth.out.startsWith(heading(after)))
        << thisMonth.out.left(20).toStdString();
}

TEST(Lvcal, WithoutTheLibrary)
{
    // A copy of lvcal in a folder without koyomi: almanac columns empty, the rest intact.
    TestFolder folder;
    const QString copy = CopyLvcal(folder);
    ASSERT_FALSE(copy.isEmpty());
    const LvcalRun run = Lvcal({ u"--tsv"_s, u"2025-02-11"_s, u"2025-02-11"_s }, copy);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(u"DLLが読み込めません"));
    const QStringList columns = Lines(run.out).value(0).split(u'\t');
    ASSERT_EQ(columns.size(), 9);
    EXPECT_EQ(columns[2], u"建国記念の日");
    EXPECT_EQ(columns[3], u"");
}

TEST(Lvcal, WithoutItsHelperProgram)
{
    // The iCalendar export runs in a program beside lvcal (or among the installed helpers):
    // without it, a message and exit code 1, nothing on standard output.
    TestFolder folder;
    const QString copy = CopyLvcal(folder);
    ASSERT_FALSE(copy.isEmpty());
    const LvcalRun run = Lvcal({ u"--ics"_s, u"2025-02-11"_s, u"2025-02-11"_s }, copy);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(u"lvcal: iCalendar を書き出すプログラム「"_s))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"lvcal-ics」を起動できません。"_s)) << run.err.toStdString();
    EXPECT_EQ(run.out, u"");
}

} // namespace
