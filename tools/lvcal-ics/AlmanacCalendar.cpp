/*
 * Builds the calendar in two passes over the same dates. The first goes day by day and writes
 * all-day events: the holiday, then the selected pieces cut from that day's almanac line. The
 * second searches for each moon phase by its angle and writes timed events, so the phases stand
 * after all the days. Both passes go through one AlmanacWriter, which hangs each event on the
 * shared calendar; the text is made once all of them are in.
 */
#include "AlmanacCalendar.h"

#include "AlmanacParts.h"

#include "Holiday.h"
#include "ICalendar.h"
#include "Moonage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Phase
{
    // Degrees the moon stands ahead of the sun in longitude: a quarter turn from one phase to the
    // next.
    double Angle;
    const char16_t *Name;
    // Goes into the UID, so a changed word would make subscribed calendars see new events.
    const char *UidPart;
};

constexpr Phase kPhases[] = {
    { 0, u"新月", "newmoon" },
    { 90, u"上弦", "firstquarter" },
    { 180, u"満月", "fullmoon" },
    { 270, u"下弦", "lastquarter" },
};

constexpr double kUnixEpochMjd = 40587;
constexpr double kSecondsPerDay = 86400;

class AlmanacWriter
{
public:
    AlmanacWriter(icalcomponent *calendar, const QDateTime &stamp)
        : m_calendar(calendar)
        , m_stamp(stamp)
    { }

    void AddDay(const char *part, QDate date, const QString &summary, const QString &category)
    {
        icalcomponent *event = NewEvent(part, date.toString(u"yyyyMMdd"_s), summary, category);
        icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(date)));
        // An all-day event's end is exclusive: a holiday on 2026-02-11 ends on 2026-02-12.
        icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(date.addDays(1))));
    }

    void AddMoment(const char *part, const QDateTime &moment, const QString &summary,
                   const QString &category)
    {
        // The UID takes the date in Japan: 20:00 UTC on the 1st is 5:00 on the 2nd there.
        const QDateTime japan = moment.toOffsetFromUtc(kJapanOffsetSeconds);
        icalcomponent *event = NewEvent(part, japan.toString(u"yyyyMMdd"_s), summary, category);
        icalcomponent_add_property(event, NewJapanStart(moment));
    }

private:
    icalcomponent *NewEvent(const char *part, const QString &when, const QString &summary,
                            const QString &category)
    {
        icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        AddUid(event, QString::fromLatin1(part) + u'-' + when + u"@lorvane"_s);
        AddStamp(event, m_stamp);
        AddSummary(event, summary);
        AddCategory(event, category);
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        // From here the calendar owns the event; callers still add its start through the returned
        // pointer.
        icalcomponent_add_component(m_calendar, event);
        return event;
    }

    icalcomponent *m_calendar;
    QDateTime m_stamp;
};

void AddMoonPhases(AlmanacWriter &writer, QDate from, QDate to)
{
    // From 0:00 of the first day to 0:00 after the last, Japan time.
    const long double start = DateToMjd(from.year(), from.month(), from.day()) - 9.0L / 24;
    const long double end = DateToMjd(to.year(), to.month(), to.day()) + 1 - 9.0L / 24;
    for (const Phase &phase : kPhases) {
        // Searching from the phase just found could give it again, so the next search starts a day
        // later; an angle comes back only after about 29.5 days, so the step skips none.
        for (long double t = NextElongationTime(start, phase.Angle); t < end;
             t = NextElongationTime(t + 1, phase.Angle)) {
            // Rounded to the whole minute: half a day past the epoch is 720 minutes, or 43200
            // seconds.
            const auto seconds
                = static_cast<qint64>(std::llround((t - kUnixEpochMjd) * kSecondsPerDay / 60)) * 60;
            writer.AddMoment(phase.UidPart, QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC),
                             QString::fromUtf16(phase.Name), u"月の満ち欠け"_s);
        }
    }
}

} // namespace

QByteArray AlmanacCalendar(KoyomiUnit &koyomi, QDate from, QDate to, const AlmanacSelection &parts,
                           const QDateTime &stamp)
{
    ComponentPtr calendar = NewCalendar(u"日本の暦"_s);
    if (parts.MoonPhases)
        icalcomponent_add_component(calendar.get(), NewJapanZoneComponent().release());
    AlmanacWriter writer(calendar.get(), stamp);
    HolidayTable holidays;
    // Without these parts the almanac is not asked at all, and the days yield holidays only.
    const bool almanac = parts.Rokuyo || parts.Terms || parts.LunarDate;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        QString holiday;
        if (LookupHoliday(holidays, day.year(), day.month(), day.day(), &holiday))
            writer.AddDay("holiday", day, holiday, u"祝日"_s);
        if (!almanac)
            continue;
        const AlmanacParts pieces
            = SplitAlmanacLine(AlmanacText(koyomi, day.year(), day.month(), day.day()));
        if (parts.LunarDate && !pieces.OldDate.isEmpty())
            writer.AddDay("kyureki", day, pieces.OldDate, u"旧暦"_s);
        if (parts.Rokuyo && !pieces.Rokuyo.isEmpty())
            writer.AddDay("rokuyo", day, pieces.Rokuyo, u"六曜"_s);
        if (parts.Terms && !pieces.Seasonal.isEmpty())
            writer.AddDay("sekki", day, pieces.Seasonal, u"節気・雑節"_s);
    }
    if (parts.MoonPhases)
        AddMoonPhases(writer, from, to);
    return CalendarText(calendar.get());
}
