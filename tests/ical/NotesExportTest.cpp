// Notes written as a calendar: what the events say, and that reading them back gives the
// same notes.
#include "NotesExport.h"
#include "CalendarImport.h"
#include "ICalendar.h"
#include "ImportIntoStore.h"

#include "../data/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Captions stand in the order of a stored line's first two digits: 00, 01, then 02 for the
// anniversaries. The second one holds an ASCII comma on purpose, because a comma separates the
// values of an iCalendar CATEGORIES property.
NotesExportOptions Years(int from, int to)
{
    NotesExportOptions options;
    options.FromYear = from;
    options.ToYear = to;
    options.Captions = { u"予定1"_s, u"仕事,私用"_s, u"記念日"_s };
    return options;
}

// The lines a reading of the exported file gives in an empty store.
QStringList RoundTrip(const QStringList &lines, int from, int to)
{
    // Export and reading cover the same whole years, so a note that fails to come back was lost by
    // one of the two and not by the range. The reading asks for category 0 and no yearly notes, so
    // lines starting with 01 or 02 can only return if the exported event itself carries that
    // choice.
    const ExportedCalendar calendar = ExportNotes(lines, Years(from, to));
    const CalendarReading reading
        = ReadCalendar(calendar.Text, { QDate(from, 1, 1), QDate(to, 12, 31), 0, false });
    EXPECT_EQ(reading.Error, QString());
    EntryList list;
    AddImportedNotes(list, reading.Notes);
    QStringList result = list.Lines();
    KeyedLines::SortLines(result);
    return result;
}

// One VEVENT as plain text. Rule stays empty for an event that has no RRULE.
struct Event
{
    QString Uid, Start, Summary, Description, Categories, Rule;
};

// Parses with libical directly and not through ReadCalendar, so a mistake shared by exporter and
// importer cannot hide here. The texts end up in QStrings, which outlive the parsed component.
std::vector<Event> EventsOf(const QByteArray &text)
{
    std::vector<Event> events;
    const ComponentPtr calendar(icalparser_parse_string(text.constData()));
    // The first/next calls keep their position inside the calendar component. Reading properties
    // of e does not disturb it, since those calls move only e's own position.
    for (icalcomponent *e
         = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         e; e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        icalproperty *ruleProperty = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        // Filled only when the event has an RRULE. The conditional further down tests the same
        // pointer before it reads this variable.
        icalrecurrencetype rule;
        if (ruleProperty)
            rule = icalproperty_get_rrule(ruleProperty);
        icalproperty *categories = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
        events.push_back(
            { TextOf(icalcomponent_get_uid(e)),
              TextOf(icaltime_as_ical_string(icalcomponent_get_dtstart(e))),
              TextOf(icalcomponent_get_summary(e)), TextOf(icalcomponent_get_description(e)),
              TextOf(icalproperty_get_categories(categories)),
              ruleProperty ? TextOf(icalrecurrencetype_as_string(&rule)) : QString() });
    }
    return events;
}

} // namespace

// Each stored line must survive export and import character for character. In a stored line a line
// break is the two characters backslash and n, so the path in the third case contains one too, in
// "\new". The folding case repeats a 25-byte text 20 times: 500 bytes, far beyond the 75 octets of
// an iCalendar content line, with multi-byte characters at the places where it may be cut.
TEST(NotesExportTest, NotesComeBackUnchanged)
{
    // clang-format off
    struct Case { const char *name; QString line; };
    const Case cases[] = {
        {"line breaks", u"0020240305=一行目\\n二行目\\n\\n四行目"_s},
        {"equals signs", u"0020240306=a=b==c="_s},
        {"the escape typed as text", u"0120240307=C:\\new\\folder"_s},
        {"iCalendar's own escapes", u"0120240308=a,b;c\\\\d \\\\, \\;"_s},
        {"emoji", u"0020240309=誕生日🎂🎉👨‍👩‍👧"_s},
        {"anniversary on 29 February", u"0200000229=閏日の記念日"_s},
        {"anniversary", u"0200001224=クリスマス"_s},
        {"text that needs folding", u"0020241231="_s + QString(u"とても長いメモ🌸"_s).repeated(20) + u"\\nend"_s},
        {"leading line break", u"0020240101=\\n二行目だけ"_s},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 2024 is a leap year, so the anniversary on 29 February has a day to fall on.
        EXPECT_EQ(RoundTrip({ c.line }, 2024, 2024), QStringList { c.line });
    }
}

// Of the nine lines, four become events for 2024: the two dated notes of March and both
// anniversaries. Left out are the note of 2023, the second line with an already used key, 31
// February, a line without a key, and one whose category digits are 03.
TEST(NotesExportTest, EventsCarryDateTextCategoryAndStableUid)
{
    const QStringList lines = {
        u"0020240305=会議\\n資料を持参"_s,
        u"0120230101=範囲外"_s,
        u"0120240310=a"_s,
        u"0120240310=second line of one key is not shown"_s,
        u"0200000229=閏日"_s,
        u"0200000505=子供の日"_s,
        u"0020240231=no such day"_s,
        u"hello"_s,
        u"0320240101=x"_s,
    };
    const ExportedCalendar calendar = ExportNotes(lines, Years(2025, 2030));
    EXPECT_EQ(calendar.Events, 2); // only the anniversaries lie in every year
    const ExportedCalendar wide = ExportNotes(lines, Years(2024, 2024));
    EXPECT_EQ(wide.Events, 4);
    EXPECT_TRUE(wide.Text.contains("X-WR-CALNAME:Lorvane\r\n"));
    EXPECT_TRUE(wide.Text.contains("BEGIN:VEVENT"));

    // The events are checked by position, which relies on the export keeping the order of the
    // lines.
    const std::vector<Event> events = EventsOf(wide.Text);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Uid, u"0020240305@lorvane"_s);
    EXPECT_EQ(events[0].Start, u"20240305"_s);
    EXPECT_EQ(events[0].Summary, u"会議"_s);
    EXPECT_EQ(events[0].Description, u"会議\n資料を持参"_s);
    EXPECT_EQ(events[0].Categories, u"予定1"_s);
    EXPECT_EQ(events[0].Rule, QString());
    // A comma in a caption would split it into two categories.
    EXPECT_EQ(events[1].Categories, u"仕事，私用"_s);
    // 29 February starts in a leap year and recurs only on that day.
    EXPECT_EQ(events[2].Uid, u"0200000229@lorvane"_s);
    EXPECT_EQ(events[2].Start, u"20240229"_s);
    // This is libical's rendering of the parsed rule, so the order of its parts comes from the
    // library and need not match the exported text.
    EXPECT_EQ(events[2].Rule, u"FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2"_s);
    EXPECT_EQ(events[2].Categories, u"記念日"_s);
    EXPECT_EQ(events[3].Rule, u"FREQ=YEARLY"_s);
    // 2025 has no 29 February, so the first occurrence moves on to 2028, the next leap year.
    EXPECT_EQ(ExportNotes(lines, Years(2025, 2025)).Text.count("DTSTART;VALUE=DATE:20280229"), 1);

    // Exporting again gives the same UIDs, so another program updates its copies.
    EXPECT_EQ(EventsOf(ExportNotes(lines, Years(2024, 2024)).Text)[0].Uid, events[0].Uid);
}

// The import is told to use category 1 and not to make anniversaries, yet lines of 00, 01 and 02
// come back under their own digits. All three fall on 5 March, so a wrong category would also show
// up as texts joined under one key.
TEST(NotesExportTest, OwnEventsKeepTheirCategoryWhateverTheChoice)
{
    const QStringList lines = { u"0020240305=a"_s, u"0120240305=b"_s, u"0200000305=c"_s };
    const ExportedCalendar calendar = ExportNotes(lines, Years(2024, 2024));
    const CalendarReading reading
        = ReadCalendar(calendar.Text, { QDate(2024, 3, 1), QDate(2024, 3, 31), 1, false });
    EntryList list;
    AddImportedNotes(list, reading.Notes);
    QStringList result = list.Lines();
    KeyedLines::SortLines(result);
    EXPECT_EQ(result, lines);
}
