// lvcal --ics: the almanac as a calendar that other programs read. Python's icalendar
// checks the events, calcurse's importer must take every one of them.
#include "TestFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Runs lvcal as a separate process and lets outside programs judge the calendar it prints. Start()
// gathers exit code, output and error text for the other helpers. The suite set-up writes one
// calendar for 2024, which the two fixture tests only read, so their order does not matter. One
// test inspects the events through a Python script's JSON, the other compares calcurse's import
// report with the raw event count. The options test needs no shared calendar and calls lvcal
// directly.
struct ProcessRun
{
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

// Waits up to 120 seconds. A program that cannot start or does not finish records a failure but
// still returns a result, so callers check the exit code themselves. Out stays as raw bytes, to be
// written to a file or parsed unchanged.
ProcessRun Start(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(120'000)) << program.toStdString();
    return { process.exitCode(), process.readAllStandardOutput(),
             QString::fromUtf8(process.readAllStandardError()) };
}

// Expects the lvcal binary in the same directory as this test program.
ProcessRun Lvcal(const QStringList &args)
{
    return Start(QDir(QCoreApplication::applicationDirPath()).filePath(u"lvcal"_s), args);
}

// LV_TEST_DATA must be set, as the script is found relative to it. Output that is not JSON gives
// an empty object, so later lookups fail their checks instead of crashing.
QJsonObject ReadWithPython(const QString &path)
{
    const ProcessRun python
        = Start(QStringLiteral(LV_PYTHON3),
                { qEnvironmentVariable("LV_TEST_DATA") + u"/../read_with_icalendar.py"_s, path });
    EXPECT_EQ(python.ExitCode, 0) << python.Err.toStdString();
    return QJsonDocument::fromJson(python.Out).object();
}

class AlmanacCalendarTest : public ::testing::Test
{
protected:
    // The calendar of 2024 with every part, written once for the suite.
    static void SetUpTestSuite()
    {
        // Held by a static pointer because googletest builds a new fixture object for each test,
        // while the folder must outlast them all.
        s_folder = new TestFolder;
        const ProcessRun run = Lvcal({ u"--ics"_s, u"2024-01-01"_s, u"2024-12-31"_s, u"--all"_s });
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        s_path = s_folder->Write(u"koyomi.ics"_s, run.Out);
    }
    static void TearDownTestSuite() { delete s_folder; }

    static inline TestFolder *s_folder = nullptr;
    static inline QString s_path;
};

} // namespace

TEST_F(AlmanacCalendarTest, PythonFindsEveryPartUnderItsCategory)
{
    const QJsonObject calendar = ReadWithPython(s_path);
    EXPECT_EQ(calendar[u"name"_s].toString(), u"日本の暦"_s);
    EXPECT_EQ(calendar[u"zones"_s].toArray(), QJsonArray { u"Asia/Tokyo"_s });

    // Events sharing a category and uid would collapse into one entry, so the size checks below
    // also catch duplicate uids.
    std::map<QString, std::map<QString, QJsonObject>> byCategory; // category -> uid -> event
    for (const QJsonValue &event : calendar[u"events"_s].toArray()) {
        const QJsonArray categories = event[u"categories"_s].toArray();
        ASSERT_EQ(categories.size(), 1);
        byCategory[categories[0].toString()][event[u"uid"_s].toString()] = event.toObject();
    }
    // One event for each day: 2024 is a leap year with 366 days.
    EXPECT_EQ(byCategory[u"六曜"_s].size(), 366u);
    EXPECT_EQ(byCategory[u"旧暦"_s].size(), 366u);
    // clang-format off
    struct Case { const char16_t *category; const char *uid; const char *start; const char16_t *summary; };
    const Case cases[] = {
        {u"祝日", "holiday-20240101@lorvane", "2024-01-01", u"元日"},
        {u"祝日", "holiday-20240212@lorvane", "2024-02-12", u"振替え休日"},
        {u"祝日", "holiday-20241104@lorvane", "2024-11-04", u"振替え休日"},
        {u"節気・雑節", "sekki-20240204@lorvane", "2024-02-04", u"立春"},
        {u"節気・雑節", "sekki-20240203@lorvane", "2024-02-03", u"節分"},
        {u"旧暦", "kyureki-20240210@lorvane", "2024-02-10", u"旧1月1日"},
        {u"六曜", "rokuyo-20240210@lorvane", "2024-02-10", u"先勝"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.uid);
        // A uid that is not there yields an empty event, whose start and summary read as empty
        // strings and fail both comparisons.
        const QJsonObject event
            = byCategory[QString::fromUtf16(c.category)][QString::fromLatin1(c.uid)];
        EXPECT_EQ(event[u"start"_s].toString(), QString::fromLatin1(c.start));
        EXPECT_EQ(event[u"summary"_s].toString(), QString::fromUtf16(c.summary));
    }
    // Substitute holidays count too, such as 12 February and 4 November in the table above.
    EXPECT_EQ(byCategory[u"祝日"_s].size(), 21u);

    // The phases come in order a synodic month apart, at times in Japan time.
    std::map<QString, std::vector<QDateTime>> phases;
    for (const auto &[uid, event] : byCategory[u"月の満ち欠け"_s]) {
        const QDateTime start = QDateTime::fromString(event[u"start"_s].toString(), Qt::ISODate);
        ASSERT_TRUE(start.isValid()) << uid.toStdString();
        // Checks the offset itself, 32400 seconds: the same instant written in UTC would fail.
        EXPECT_EQ(start.offsetFromUtc(), 9 * 3600);
        phases[event[u"summary"_s].toString()].push_back(start);
    }
    // Grouped by summary, so a phase spelt in two ways would show up as a fifth group.
    ASSERT_EQ(phases.size(), 4u);
    for (auto &[name, moments] : phases) {
        SCOPED_TRACE(name.toStdString());
        // The events arrive in uid order, and the gaps below make sense only in time order.
        std::sort(moments.begin(), moments.end());
        // 366 days divided by a mean month of about 29.53 days is 12.4, so each phase falls at
        // least 12 times.
        EXPECT_GE(moments.size(), 12u);
        for (size_t i = 1; i < moments.size(); ++i) {
            const double days = moments[i - 1].secsTo(moments[i]) / 86400.0;
            // The length of a synodic month varies by some hours around its mean, hence a range. A
            // skipped phase would give a gap of about 59 days.
            EXPECT_GT(days, 29.0);
            EXPECT_LT(days, 30.0);
        }
    }
    // The new moon of 11 January 2024 was at 20:57 Japan time.
    EXPECT_LE(std::abs(phases[u"新月"_s].front().secsTo(
                  QDateTime(QDate(2024, 1, 11), QTime(20, 57), Qt::OffsetFromUTC, 9 * 3600))),
              10 * 60);
}

TEST_F(AlmanacCalendarTest, CalcurseImportsEveryEvent)
{
    // A data directory of its own keeps the import out of the calendar of the user running the
    // test.
    const QString dir = s_folder->FilePath(u"calcurse"_s);
    ASSERT_TRUE(QDir().mkpath(dir));
    const ProcessRun run = Start(u"calcurse"_s, { u"-D"_s, dir, u"-i"_s, s_path });
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // "50 apps / 792 events / 0 todos / 0 skipped"
    const QRegularExpressionMatch report
        = QRegularExpression(u"(\\d+) apps / (\\d+) events / (\\d+) todos / (\\d+) skipped"_s)
              .match(QString::fromUtf8(run.Out));
    ASSERT_TRUE(report.hasMatch()) << run.Out.toStdString();
    EXPECT_EQ(report.captured(4).toInt(), 0);
    const qsizetype events = s_folder->Read(u"koyomi.ics"_s).count("BEGIN:VEVENT");
    // Calcurse counts entries with a time as apps and whole-day ones as events, so only the sum
    // can match: with the report quoted above, 50 + 792 = 842.
    EXPECT_EQ(report.captured(1).toInt() + report.captured(2).toInt(), events);
}

TEST(AlmanacCalendarOptionsTest, HolidaysAloneNeedNoZoneAndBadArgumentsAreRefused)
{
    const ProcessRun holidays = Lvcal({ u"--ics"_s, u"2025-01-01"_s, u"2025-01-31"_s });
    ASSERT_EQ(holidays.ExitCode, 0);
    EXPECT_EQ(holidays.Out.count("BEGIN:VEVENT"), 2); // 元日 and 成人の日
    // Holidays are whole-day dates without a clock time, so no time zone has to be defined.
    EXPECT_FALSE(holidays.Out.contains("VTIMEZONE"));

    // clang-format off
    const QStringList bad[] = {
        {u"--ics"_s},
        {u"--ics"_s, u"2025-01-01"_s},
        {u"--ics"_s, u"2025-02-01"_s, u"2025-01-01"_s},
        {u"--ics"_s, u"2025-01-01"_s, u"2025-13-01"_s},
        {u"--ics"_s, u"2025-01-01"_s, u"2025-01-31"_s, u"--tides"_s},
    };
    // clang-format on
    for (const QStringList &args : bad) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProcessRun run = Lvcal(args);
        // The cases are no dates, one date, an end before the start, a month 13 and an unknown
        // option. Each must give exit code 2 with nothing on standard output, so a redirected file
        // gets no partial calendar.
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.startsWith(u"lvcal: "_s));
    }
}
