#include "NotesExport.h"

#include "EntryList.h"
#include "ICalendar.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

constexpr int kKeyLength = 10;

// The date a dated note is on, or the month and day of an anniversary in the year it is
// first written; invalid when the key names no real date.
QDate DateOfEntry(int category, int keyYear, int month, int day, int fromYear)
{
    if (category != kAnniversaryCategory)
        return QDate(keyYear, month, day);
    for (int year = fromYear; year < fromYear + 8; ++year) {
        const QDate date(year, month, day);
        if (date.isValid())
            return date;
    }
    return {};
}

icalrecurrencetype YearlyRule(QDate date)
{
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    rule.freq = ICAL_YEARLY_RECURRENCE;
    // Spelled out for 29 February only: by RFC 5545 a yearly rule on that day skips the
    // other years either way, but some programs move a bare rule to 28 February.
    if (date.month() == 2 && date.day() == 29) {
        rule.by_month[0] = 2;
        rule.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
        rule.by_month_day[0] = 29;
        rule.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
    }
    return rule;
}

} // namespace

QString NoteUid(const QString &entryKey)
{
    return entryKey + u"@lorvane"_s;
}

QString EntryKeyOfUid(const QString &uid)
{
    static const QRegularExpression pattern(u"^(0[0-2][0-9]{8})@lorvane$"_s);
    return pattern.match(uid).captured(1);
}

ExportedCalendar ExportNotes(const QStringList &lines, const NotesExportOptions &options)
{
    ComponentPtr calendar = NewCalendar(u"Lorvane"_s);
    ExportedCalendar result;
    QSet<QStringView> seenKeys;
    for (const QString &line : lines) {
        if (line.size() <= kKeyLength || line.at(kKeyLength) != u'=')
            continue;
        const int category = NumberInLine(line, 0, 2, -1);
        const int keyYear = NumberInLine(line, 2, 4, -1);
        const int month = NumberInLine(line, 6, 2, -1);
        const int day = NumberInLine(line, 8, 2, -1);
        if (category < 0 || category > kAnniversaryCategory || keyYear < 0 || month < 0 || day < 0)
            continue;
        const QStringView key = QStringView(line).left(kKeyLength);
        if (seenKeys.contains(key))
            continue;
        seenKeys.insert(key);
        const bool anniversary = category == kAnniversaryCategory;
        if (!anniversary && (keyYear < options.FromYear || keyYear > options.ToYear))
            continue;
        const QDate date = DateOfEntry(category, keyYear, month, day, options.FromYear);
        if (!date.isValid())
            continue;

        const QString text = StoredToMemoText(line.mid(kKeyLength + 1));
        icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        AddUid(event, NoteUid(key.toString()));
        AddStamp(event, options.Stamp);
        icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(date)));
        if (anniversary)
            icalcomponent_add_property(event, icalproperty_new_rrule(YearlyRule(date)));
        AddSummary(event, text.section(u'\n', 0, 0));
        AddDescription(event, text);
        AddCategory(event, options.Captions[category]);
        // Shown as free time, as an all-day note does not block the day.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
        ++result.Events;
    }
    result.Text = CalendarText(calendar.get());
    return result;
}
