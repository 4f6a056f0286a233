// Reading calendars as the big programs write them into notes, the join with what a day
// already holds, and files that are not calendars.
#include "CalendarImport.h"
#include "ImportIntoStore.h"

#include "../data/QtPrinters.h"
#include "MessageRecorder.h"
#include "TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("LV_TEST_DATA") + u'/' + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

CalendarImportOptions Range(QDate from, QDate to, int category = 0, bool yearly = false)
{
    return { from, to, category, yearly };
}

QStringList Imported(const QByteArray &bytes, const CalendarImportOptions &options)
{
    const CalendarReading reading = ReadCalendar(bytes, options);
    EXPECT_EQ(reading.Error, QString());
    EntryList list;
    AddImportedNotes(list, reading.Notes);
    QStringList lines = list.Lines();
    KeyedLines::SortLines(lines);
    return lines;
}

const QDate kMarch1(2024, 3, 1);
const QDate kMarch31(2024, 3, 31);
const QDate kApril30(2024, 4, 30);

} // namespace

// Each fixture is written the way its program writes files; the comment says what it
// exercises.
TEST(CalendarImportTest, FixturesOfTheBigProgramsGiveTheirNotes)
{
    // clang-format off
    struct Case { const char *name; const char16_t *file; CalendarImportOptions options; QStringList lines; };
    const Case cases[] = {
        // UTC times, the file's own Asia/Tokyo VTIMEZONE, a weekly RRULE with EXDATE and a
        // RECURRENCE-ID override moved to another day, an all-day and a timed event on one
        // day, a yearly birthday as an anniversary, lines folded inside a character.
        {"Google Calendar", u"google.ics", Range(kMarch1, kMarch31, 0, true), {
            u"0020240304=09:00 朝会"_s,
            u"0020240305=出張\\n10:00 定例ミーティング（第一会議室、プロジェクト「春」の進捗と来期の計画について）"_s,
            u"0020240311=09:00 朝会"_s,
            u"0020240326=14:00 朝会（火曜に変更）"_s,
            u"0200000310=母の誕生日"_s}},
        // The same birthday left as a dated note of the range when not asked for.
        {"Google Calendar, yearly events as dates", u"google.ics", Range(kMarch1, kMarch31), {
            u"0020240304=09:00 朝会"_s,
            u"0020240305=出張\\n10:00 定例ミーティング（第一会議室、プロジェクト「春」の進捗と来期の計画について）"_s,
            u"0020240310=母の誕生日"_s,
            u"0020240311=09:00 朝会"_s,
            u"0020240326=14:00 朝会（火曜に変更）"_s}},
        // Europe/Berlin with its daylight-saving rules (a daily COUNT rule across the change:
        // 17:00 becomes 16:00 in Japan), an evening that is the next morning in Japan, a
        // multi-day all-day event, a VALARM, a VTODO that is skipped, emoji.
        {"Thunderbird", u"thunderbird.ics", Range(kMarch1, kApril30), {
            u"0020240306=06:00 Konzert in der Philharmonie 🎻 mit anschließendem Essen"_s,
            u"0020240311=Urlaub"_s, u"0020240312=Urlaub"_s, u"0020240313=Urlaub"_s,
            u"0020240329=17:00 Sprachkurs"_s, u"0020240330=17:00 Sprachkurs"_s,
            u"0020240331=16:00 Sprachkurs"_s, u"0020240401=16:00 Sprachkurs"_s}},
        // libical's own TZID prefix, DURATION over midnight, a floating time, a cancelled
        // event, RDATE with two dates, a UTC time on the next day in Japan.
        {"Evolution", u"evolution.ics", Range(kMarch1, kApril30), {
            u"0020240307=23:00 夜行バス"_s, u"0020240308=夜行バス"_s,
            u"0020240312=18:30 歯医者"_s, u"0020240316=01:00 Webinar"_s,
            u"0020240401=ゴミ出し当番"_s, u"0020240415=ゴミ出し当番"_s, u"0020240420=ゴミ出し当番"_s}},
        // America/New_York, a monthly BYDAY rule with UNTIL, a cancelled override of one
        // instance, an all-day weekly COUNT rule with a date EXDATE, a VJOURNAL, LF line
        // ends and a tab-folded description; imported into 予定2.
        {"KOrganizer", u"korganizer.ics", Range(kMarch1, QDate(2024, 6, 30), 1), {
            u"0120240301=Yoga"_s, u"0120240313=08:00 Book club"_s, u"0120240315=Yoga"_s,
            u"0120240515=08:00 Book club"_s, u"0120240612=08:00 Book club"_s}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Imported(Fixture(QString::fromUtf16(c.file)), c.options), c.lines);
    }
}

TEST(CalendarImportTest, SecondImportAddsNothingAndJoinsToExistingText)
{
    EntryList list;
    list.Assign({ u"0020240304=持ち物: 名札"_s, u"0020240311=09:00 朝会"_s });
    const std::vector<ImportedNote> notes
        = ReadCalendar(Fixture(u"google.ics"_s), Range(kMarch1, kMarch31)).Notes;

    const ImportCounts first = AddImportedNotes(list, notes);
    EXPECT_EQ(first.Added, 5);
    EXPECT_EQ(first.Skipped, 1); // 11 March already says it
    EXPECT_EQ(list.ValueOf(u"0020240304"_s), u"持ち物: 名札\\n09:00 朝会"_s);
    EXPECT_EQ(list.ValueOf(u"0020240311"_s), u"09:00 朝会"_s);

    const QStringList after = list.Lines();
    const ImportCounts second = AddImportedNotes(list, notes);
    EXPECT_EQ(second.Added, 0);
    EXPECT_EQ(second.Skipped, 6);
    EXPECT_EQ(list.Lines(), after);
}

TEST(CalendarImportTest, ReportSaysAddedSkippedAndUnreadable)
{
    EXPECT_EQ(ImportReportText({ 3, 0 }, 0), u"3件の予定を読み込みました"_s);
    EXPECT_EQ(ImportReportText({ 0, 5 }, 2),
              u"0件の予定を読み込みました\n5件は登録済みのため読み込みませんでした\n"
              u"2件は日時が読めないため読み込みませんでした"_s);
}

TEST(CalendarImportTest, EventWithoutUsableStartIsCountedNotGuessed)
{
    const QByteArray bytes
        = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
          "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:no start\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:bad\r\nDTSTART:2024junk\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20240302\r\nEND:VEVENT\r\n"
          "END:VCALENDAR\r\n";
    const CalendarReading reading = ReadCalendar(bytes, Range(kMarch1, kMarch31));
    EXPECT_EQ(reading.Unreadable, 2);
    ASSERT_EQ(reading.Notes.size(), 1u);
    EXPECT_EQ(reading.Notes[0].Text, u"（件名なし）"_s);
}

TEST(CalendarImportTest, RuleThatNeverReachesTheRangeGivesUpAndTheRestIsRead)
{
    const QByteArray bytes = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                             "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:tick\r\n"
                             "DTSTART:19700101T000000Z\r\nRRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:ok\r\n"
                             "DTSTART;VALUE=DATE:20240302\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const CalendarReading reading = ReadCalendar(bytes, Range(kMarch1, kMarch31));
    ASSERT_EQ(reading.Notes.size(), 1u);
    EXPECT_EQ(reading.Notes[0].Text, u"ok"_s);
}

// libical would test every second, minute or hour up to a match that comes late or never:
// such rules are counted as unreadable, and rules by the day with the same parts are read.
TEST(CalendarImportTest, RuleByTheSecondMinuteOrHourWithFiltersIsNotFollowed)
{
    const auto event = [](const char *uid, const char *rule) {
        return "BEGIN:VEVENT\r\nUID:"_ba + uid + "\r\nSUMMARY:"_ba + uid
            + "\r\nDTSTART:20240301T100000\r\nRRULE:FREQ="_ba + rule + "\r\nEND:VEVENT\r\n"_ba;
    };
    const QByteArray bytes = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"_ba
        + event("hourly", "HOURLY;BYDAY=-1SU;BYMONTH=10")
        + event("minutely", "MINUTELY;BYMONTHDAY=30;BYMONTH=2")
        + event("secondly", "SECONDLY;BYSECOND=60")
        + event("daily", "DAILY;BYMONTHDAY=30;BYMONTH=3")
        + event("plain", "HOURLY;INTERVAL=12;COUNT=2") + "END:VCALENDAR\r\n"_ba;
    const CalendarReading reading = ReadCalendar(bytes, Range(kMarch1, kMarch31));
    EXPECT_EQ(reading.Unreadable, 3);
    QStringList texts;
    for (const ImportedNote &note : reading.Notes)
        texts << u"%1 %2"_s.arg(note.Day).arg(note.Text);
    EXPECT_EQ(texts, QStringList({ u"30 10:00 daily"_s, u"1 10:00 plain"_s, u"1 22:00 plain"_s }));
}

TEST(CalendarImportTest, FilesThatAreNoCalendarChangeNothing)
{
    const QByteArray google = Fixture(u"google.ics"_s);
    QByteArray huge = google;
    huge.insert(google.indexOf("END:VCALENDAR"),
                QByteArray("X-PADDING:") + QByteArray(kMaxCalendarBytes, 'x') + "\r\n");
    QByteArray everyMinute = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < 10; ++i)
        everyMinute += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i)
            + "\r\nSUMMARY:tick\r\nDTSTART:20240301T000000\r\nRRULE:FREQ=MINUTELY\r\n"
              "END:VEVENT\r\n";
    everyMinute += "END:VCALENDAR\r\n";
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 256);
    // clang-format off
    struct Case { const char *name; QByteArray bytes; QString message; };
    const Case cases[] = {
        {"truncated", google.left(google.size() / 2), u"iCalendar形式のファイルではありません\nファイルを選択し直してください"_s},
        {"binary", binary, u"iCalendar形式のファイルではありません\nファイルを選択し直してください"_s},
        {"plain text", "0020240305=a data file\r\n", u"iCalendar形式のファイルではありません\nファイルを選択し直してください"_s},
        {"empty", "", u"iCalendar形式のファイルではありません\nファイルを選択し直してください"_s},
        {"Shift-JIS", QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nSUMMARY:\x93\xfa\x96\x7b\r\n"
                                 "DTSTART;VALUE=DATE:20240301\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"),
         u"文字コードがUTF-8ではないため読み込めません\nファイルを選択し直してください"_s},
        {"more lines than a store should take", everyMinute, u"予定が多すぎるため読み込めません (400000件まで)\nファイルを選択し直してください"_s},
        {"huge", huge, u"ファイルが大きすぎるため読み込めません (32MBまで)\nファイルを選択し直してください"_s},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        MessageRecorder messages;
        EntryList list;
        list.Assign({ u"0020240305=a"_s });
        EXPECT_FALSE(ImportCalendarFile(folder.Write(u"in.ics"_s, c.bytes),
                                        Range(kMarch1, kMarch31), list, LinkedCalendarCodec()));
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Warning);
        EXPECT_EQ(messages.Messages[0].text, c.message);
        EXPECT_EQ(list.Lines(), QStringList { u"0020240305=a"_s });
    }
}
