#include "CalendarImport.h"

#include "EntryList.h"
#include "ICalendar.h"
#include "NotesExport.h"

#include <QDateTime>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A rule that would run on past this many instances before reaching the end of the range
// (an event every minute for years) is read no further; nor are any rules of a file once
// all of its rules together have run this far, so that no file can keep the program busy.
constexpr int kMaxInstancesPerRule = 200000;
constexpr int kMaxInstancesPerFile = 2000000;

constexpr qint64 kSecondsPerDay = 86400;

// When one instance of an event starts: the date of an all-day event, the moment (seconds
// since the epoch) and the date on the event's own clock of a timed one.
struct Instance
{
    QDate WallDate;
    qint64 Utc = 0;
};

// How long each instance lasts.
struct EventShape
{
    icaltimetype Start;
    icaltimezone *Zone = nullptr; // nullptr: floating, taken as Japan time
    bool AllDay = false;
    int Days = 1; // all-day events
    qint64 Seconds = 0; // timed events
};

QDate DateOf(const icaltimetype &time)
{
    return QDate(time.year, time.month, time.day);
}

// The zone a time property names with TZID: the file's own VTIMEZONE, else the system's
// zone of that name; nullptr (Japan time) when neither is known.
icaltimezone *ZoneOf(icalproperty *property, const icaltimetype &value, icalcomponent *calendar)
{
    if (value.zone)
        return const_cast<icaltimezone *>(value.zone); // UTC, set by the parser for "Z"
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (!tzid)
        return nullptr;
    const char *name = icalparameter_get_tzid(tzid);
    if (icaltimezone *own = icalcomponent_get_timezone(calendar, name))
        return own;
    if (icaltimezone *known = icaltimezone_get_builtin_timezone(name))
        return known;
    return icaltimezone_get_builtin_timezone_from_tzid(name);
}

qint64 UtcSeconds(const icaltimetype &time, icaltimezone *zone)
{
    if (zone)
        return icaltime_as_timet_with_zone(time, zone);
    return icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone()) - kJapanOffsetSeconds;
}

Instance InstanceOf(const icaltimetype &time, icaltimezone *zone)
{
    Instance instance;
    instance.WallDate = DateOf(time);
    if (!time.is_date)
        instance.Utc = UtcSeconds(time, zone);
    return instance;
}

bool SameInstance(const Instance &a, const Instance &b, bool allDay)
{
    return allDay ? a.WallDate == b.WallDate : a.Utc == b.Utc;
}

std::optional<EventShape> ShapeOf(icalcomponent *event, icalcomponent *calendar)
{
    icalproperty *startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProperty)
        return std::nullopt;
    EventShape shape;
    shape.Start = icalproperty_get_dtstart(startProperty);
    if (icaltime_is_null_time(shape.Start) || !DateOf(shape.Start).isValid())
        return std::nullopt;
    shape.AllDay = shape.Start.is_date;
    shape.Zone = shape.AllDay ? nullptr : ZoneOf(startProperty, shape.Start, calendar);

    if (icalproperty *endProperty = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype end = icalproperty_get_dtend(endProperty);
        if (shape.AllDay)
            shape.Days = static_cast<int>(DateOf(shape.Start).daysTo(DateOf(end)));
        else if (!end.is_date)
            shape.Seconds = UtcSeconds(end, ZoneOf(endProperty, end, calendar))
                - UtcSeconds(shape.Start, shape.Zone);
    } else if (icalproperty *duration
               = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
        const int seconds = icaldurationtype_as_int(icalproperty_get_duration(duration));
        shape.Days = static_cast<int>(seconds / kSecondsPerDay);
        shape.Seconds = seconds;
    }
    shape.Days = std::max(shape.Days, 1);
    shape.Seconds = std::max<qint64>(shape.Seconds, 0);
    return shape;
}

bool IsCancelled(icalcomponent *event)
{
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

// The instances of the event that can reach into the days firstDay..lastDay: DTSTART or
// the RRULEs' instances, plus RDATEs, less EXDATEs and the instances that overrides
// replace. Each instance a rule yields uses up one of the budget.
std::vector<Instance> InstancesOf(icalcomponent *event, icalcomponent *calendar,
                                  const EventShape &shape, const std::vector<Instance> &replaced,
                                  QDate firstDay, QDate lastDay, int &budget)
{
    // An instance that starts this early ends before the range.
    const QDate earliest = firstDay.addDays(-(shape.Days + shape.Seconds / kSecondsPerDay + 2));
    std::vector<Instance> instances;
    bool ruled = false;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        ruled = true;
        icalrecur_iterator *it = icalrecur_iterator_new(icalproperty_get_rrule(p), shape.Start);
        if (!it)
            continue;
        for (int n = 0; n < kMaxInstancesPerRule && budget > 0; ++n, --budget) {
            const icaltimetype next = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(next) || DateOf(next) > lastDay)
                break;
            if (DateOf(next) >= earliest)
                instances.push_back(InstanceOf(next, shape.Zone));
        }
        icalrecur_iterator_free(it);
    }
    if (!ruled)
        instances.push_back(InstanceOf(shape.Start, shape.Zone));
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaltimetype time = icalproperty_get_rdate(p).time;
        if (!icaltime_is_null_time(time))
            instances.push_back(InstanceOf(time, ZoneOf(p, time, calendar)));
    }

    std::vector<Instance> excluded = replaced;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype time = icalproperty_get_exdate(p);
        excluded.push_back(InstanceOf(time, ZoneOf(p, time, calendar)));
    }
    std::erase_if(instances, [&](const Instance &instance) {
        return std::any_of(excluded.begin(), excluded.end(), [&](const Instance &gone) {
            return SameInstance(instance, gone, shape.AllDay);
        });
    });
    return instances;
}

// libical finds the next instance of a rule that repeats by the second, minute or hour by
// testing every step against the rule's BY parts, inside one call: a part that matches
// rarely or never (BYMONTH far off, BYMONTH=2;BYMONTHDAY=30, BYSECOND=60) keeps it stepping
// for minutes or for ever. Such rules are not followed: the event counts as unreadable.
bool HasSteppedFilter(icalcomponent *event)
{
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (rule.freq != ICAL_SECONDLY_RECURRENCE && rule.freq != ICAL_MINUTELY_RECURRENCE
            && rule.freq != ICAL_HOURLY_RECURRENCE)
            continue;
        const short *parts[]
            = { rule.by_second,   rule.by_minute,  rule.by_hour,  rule.by_day,    rule.by_month_day,
                rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos };
        if (std::any_of(std::begin(parts), std::end(parts),
                        [](const short *part) { return part[0] != ICAL_RECURRENCE_ARRAY_MAX; }))
            return true;
    }
    return false;
}

// A summary as one line of a note.
QString SummaryLine(QString summary)
{
    summary.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
    summary = summary.trimmed();
    return summary.isEmpty() ? u"（件名なし）"_s : summary;
}

bool IsEndlessYearlyRule(icalcomponent *event)
{
    icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!p || icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY))
        return false;
    const icalrecurrencetype rule = icalproperty_get_rrule(p);
    return rule.freq == ICAL_YEARLY_RECURRENCE && rule.interval <= 1 && rule.count == 0
        && icaltime_is_null_time(rule.until);
}

class Reader
{
public:
    explicit Reader(const CalendarImportOptions &options)
        : m_options(options)
    { }

    void ReadCalendar(icalcomponent *calendar);
    CalendarReading Result;
    // A text was not UTF-8. Told only after parsing: a line may be folded inside a
    // character, so the raw bytes cannot be judged.
    bool BadEncoding = false;

private:
    void ReadEvent(icalcomponent *event, icalcomponent *calendar,
                   const std::vector<Instance> &replaced);
    bool ReadOwnNote(icalcomponent *event, const EventShape &shape);
    void Add(int category, QDate date, const QString &text, int minute = -1);
    QString Utf8Text(const char *text);

    const CalendarImportOptions &m_options;
    int m_budget = kMaxInstancesPerFile;
};

void Reader::ReadCalendar(icalcomponent *calendar)
{
    std::vector<icalcomponent *> masters;
    std::vector<icalcomponent *> overrides;
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        if (icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            overrides.push_back(c);
        else
            masters.push_back(c);
    }
    for (icalcomponent *master : masters) {
        // Each override replaces the instance its RECURRENCE-ID names, cancelled or not.
        const QString uid = TextOf(icalcomponent_get_uid(master));
        std::vector<Instance> replaced;
        for (icalcomponent *o : overrides) {
            if (TextOf(icalcomponent_get_uid(o)) != uid)
                continue;
            icalproperty *p = icalcomponent_get_first_property(o, ICAL_RECURRENCEID_PROPERTY);
            const icaltimetype time = icalproperty_get_recurrenceid(p);
            replaced.push_back(InstanceOf(time, ZoneOf(p, time, calendar)));
        }
        ReadEvent(master, calendar, replaced);
    }
    for (icalcomponent *o : overrides) {
        // An override stands for one instance: its own rules, if any, are not followed.
        while (icalproperty *rule = icalcomponent_get_first_property(o, ICAL_RRULE_PROPERTY)) {
            icalcomponent_remove_property(o, rule);
            icalproperty_free(rule);
        }
        ReadEvent(o, calendar, {});
    }
}

void Reader::ReadEvent(icalcomponent *event, icalcomponent *calendar,
                       const std::vector<Instance> &replaced)
{
    if (IsCancelled(event))
        return;
    const std::optional<EventShape> shape = ShapeOf(event, calendar);
    if (!shape || HasSteppedFilter(event)) {
        ++Result.Unreadable;
        return;
    }
    if (ReadOwnNote(event, *shape))
        return;
    const QString summary = SummaryLine(Utf8Text(icalcomponent_get_summary(event)));
    if (shape->AllDay && m_options.YearlyToAnniversaries && IsEndlessYearlyRule(event)) {
        Add(kAnniversaryCategory, DateOf(shape->Start), summary);
        return;
    }

    const QDate lastDay = m_options.To.addDays(1);
    for (const Instance &instance :
         InstancesOf(event, calendar, *shape, replaced, m_options.From, lastDay, m_budget)) {
        // Only the days of the range are walked: an event may run for centuries.
        if (shape->AllDay) {
            const QDate last = instance.WallDate.addDays(shape->Days - 1);
            for (QDate day = std::max(instance.WallDate, m_options.From);
                 day <= std::min(last, m_options.To); day = day.addDays(1))
                Add(m_options.Category, day, summary);
            continue;
        }
        const QDateTime start
            = QDateTime::fromSecsSinceEpoch(instance.Utc, Qt::OffsetFromUTC, kJapanOffsetSeconds);
        const QDate endDay
            = shape->Seconds > 0 ? start.addSecs(shape->Seconds - 1).date() : start.date();
        const QTime time = start.time();
        Add(m_options.Category, start.date(), time.toString(u"HH:mm "_s) + summary,
            time.hour() * 60 + time.minute());
        for (QDate day = std::max(start.date().addDays(1), m_options.From);
             day <= std::min(endDay, m_options.To); day = day.addDays(1))
            Add(m_options.Category, day, summary);
    }
}

// Events this program wrote go back to their category with the whole note; true when the
// event was one of them.
bool Reader::ReadOwnNote(icalcomponent *event, const EventShape &shape)
{
    const QString key = EntryKeyOfUid(TextOf(icalcomponent_get_uid(event)));
    if (key.isEmpty() || !shape.AllDay)
        return false;
    QString text = Utf8Text(icalcomponent_get_description(event));
    if (text.isEmpty())
        text = SummaryLine(Utf8Text(icalcomponent_get_summary(event)));
    const int category = NumberInLine(key, 0, 2, 0);
    Add(category, DateOf(shape.Start), MemoTextToStored(text));
    return true;
}

QString Reader::Utf8Text(const char *text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(QByteArrayView(text));
    BadEncoding = BadEncoding || utf8.hasError();
    return decoded;
}

void Reader::Add(int category, QDate date, const QString &text, int minute)
{
    // One more than the limit tells the caller the file gives too many.
    if (Result.Notes.size() > kMaxImportedNotes)
        return;
    const bool anniversary = category == kAnniversaryCategory;
    if (!anniversary && (date < m_options.From || date > m_options.To))
        return;
    Result.Notes.push_back(
        { category, anniversary ? 0 : date.year(), date.month(), date.day(), text, minute });
}

} // namespace

CalendarReading ReadCalendar(const QByteArray &bytes, const CalendarImportOptions &options)
{
    CalendarReading result;
    const QString retry = u"\nファイルを選択し直してください"_s;
    if (bytes.size() > kMaxCalendarBytes) {
        result.Error = u"ファイルが大きすぎるため読み込めません (%1MBまで)"_s.arg(kMaxCalendarBytes
                                                                                  / (1024 * 1024))
            + retry;
        return result;
    }
    const QString notCalendar = u"iCalendar形式のファイルではありません"_s + retry;
    if (bytes.contains('\0')) {
        result.Error = notCalendar;
        return result;
    }
    const ComponentPtr root(icalparser_parse_string(bytes.constData()));
    const icalcomponent_kind kind = root ? icalcomponent_isa(root.get()) : ICAL_NO_COMPONENT;
    if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT) {
        result.Error = notCalendar;
        return result;
    }
    Reader reader(options);
    if (kind == ICAL_VCALENDAR_COMPONENT) {
        reader.ReadCalendar(root.get());
    } else {
        for (icalcomponent *c
             = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            reader.ReadCalendar(c);
    }
    if (reader.Result.Notes.size() > kMaxImportedNotes) {
        result.Error
            = u"予定が多すぎるため読み込めません (%1件まで)"_s.arg(kMaxImportedNotes) + retry;
        return result;
    }
    if (reader.BadEncoding) {
        result.Error = u"文字コードがUTF-8ではないため読み込めません"_s + retry;
        return result;
    }
    return std::move(reader.Result);
}
