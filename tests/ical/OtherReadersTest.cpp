// Other programs read what we write: Python's icalendar (with dateutil for the rules)
// reads the exported notes and finds the same events.
#include "NotesExportFile.h"

#include "TestFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The calendar as Python's icalendar sees it, or an empty object after a failure.
QJsonObject ReadWithPython(const QString &path)
{
    // The interpreter path is fixed when the test is built, while the script is found at run time,
    // one folder above the test data.
    QProcess python;
    python.start(QStringLiteral(LV_PYTHON3),
                 { qEnvironmentVariable("LV_TEST_DATA") + u"/../read_with_icalendar.py"_s, path });
    // Also false when the interpreter could not be started at all, not only after the 60 seconds.
    EXPECT_TRUE(python.waitForFinished(60'000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Output that is not JSON gives a null document, whose object is empty. The caller's
    // comparisons then fail without a crash.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A missing UID is recorded as a failure and answered with an empty object, so the caller goes on
// to its other cases.
QJsonObject EventWithUid(const QJsonObject &calendar, const QString &uid)
{
    for (const QJsonValue &event : calendar[u"events"_s].toArray()) {
        if (event[u"uid"_s].toString() == uid)
            return event.toObject();
    }
    ADD_FAILURE() << "no event " << uid.toStdString();
    return {};
}

} // namespace

TEST(OtherReadersTest, PythonIcalendarFindsTheExportedNotes)
{
    const QString longText = QString(u"とても長いメモ🌸"_s).repeated(20);
    const QStringList lines = {
        u"0020240305=一行目\\n二行目"_s, u"0020240306=a=b;c,d\\\\e"_s, u"0120240309=誕生日🎂"_s,
        u"0020241231="_s + longText,     u"0200000229=閏日の記念日"_s, u"0200001224=クリスマス"_s,
    };
    NotesExportOptions options;
    options.FromYear = 2024;
    options.ToYear = 2024;
    options.Captions = { u"予定1"_s, u"予定2"_s, u"記念日"_s };
    TestFolder folder;
    const QString path = folder.FilePath(u"notes.ics"_s);
    // The return value is the number of events written. All six notes lie in 2024 or recur yearly;
    // with any other count the checks below would make no sense, hence ASSERT.
    ASSERT_EQ(ExportNotesToFile(lines, options, path, LinkedCalendarCodec()), 6);

    const QJsonObject calendar = ReadWithPython(path);
    EXPECT_EQ(calendar[u"name"_s].toString(), u"Lorvane"_s);
    EXPECT_EQ(calendar[u"events"_s].toArray().size(), 6);
    // clang-format off
    struct Case { const char *uid; const char *start; QString summary; QString description; QString category; QStringList next; };
    // The summary is the first line of a note and the description is all of it. In the second case
    // the stored text has two backslashes before the e, and the reader must see one. The last
    // column lists the dates a yearly rule yields: 24 December comes each year, while 29 February
    // goes from 2024 to 2028 and 2032 without slipping to another day.
    const Case cases[] = {
        {"0020240305@lorvane", "2024-03-05", u"一行目"_s, u"一行目\n二行目"_s, u"予定1"_s, {}},
        {"0020240306@lorvane", "2024-03-06", u"a=b;c,d\\e"_s, u"a=b;c,d\\e"_s, u"予定1"_s, {}},
        {"0120240309@lorvane", "2024-03-09", u"誕生日🎂"_s, u"誕生日🎂"_s, u"予定2"_s, {}},
        {"0020241231@lorvane", "2024-12-31", longText, longText, u"予定1"_s, {}},
        {"0200000229@lorvane", "2024-02-29", u"閏日の記念日"_s, u"閏日の記念日"_s, u"記念日"_s,
         {u"2024-02-29"_s, u"2028-02-29"_s, u"2032-02-29"_s}},
        {"0200001224@lorvane", "2024-12-24", u"クリスマス"_s, u"クリスマス"_s, u"記念日"_s,
         {u"2024-12-24"_s, u"2025-12-24"_s, u"2026-12-24"_s}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.uid);
        const QJsonObject event = EventWithUid(calendar, QString::fromLatin1(c.uid));
        EXPECT_EQ(event[u"start"_s].toString(), QString::fromLatin1(c.start));
        EXPECT_EQ(event[u"summary"_s].toString(), c.summary);
        EXPECT_EQ(event[u"description"_s].toString(), c.description);
        EXPECT_EQ(event[u"categories"_s].toArray(), QJsonArray { c.category });
        // A missing or empty array converts to an empty list, which is what the dated notes
        // expect.
        EXPECT_EQ(event[u"next"_s].toVariant().toStringList(), c.next);
    }
}
