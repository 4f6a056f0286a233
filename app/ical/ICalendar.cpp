/*
 * Builds the parts of an iCalendar file with libical and turns the finished component tree into
 * bytes. A caller starts from NewCalendar, fills events through the Add functions and ends with
 * CalendarText. A property or component that is added belongs to its parent from then on, so
 * freeing the root frees the tree. Text goes to libical as a temporary UTF-8 buffer, which is
 * enough because libical copies it.
 */
#include "ICalendar.h"

#include <cstdlib>

namespace {

void AddProperty(icalcomponent *component, icalproperty *property)
{
    icalcomponent_add_property(component, property);
}

} // namespace

ComponentPtr NewCalendar(const QString &name)
{
    ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    AddProperty(calendar.get(), icalproperty_new_version("2.0"));
    AddProperty(calendar.get(), icalproperty_new_prodid("-//Lorvane//Lorvane//JA"));
    AddProperty(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    AddProperty(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    // The constructor takes only the value; an X property gets its name in a separate call.
    icalproperty *calName = icalproperty_new_x(name.toUtf8().constData());
    icalproperty_set_x_name(calName, "X-WR-CALNAME");
    AddProperty(calendar.get(), calName);
    return calendar;
}

ComponentPtr NewJapanZoneComponent()
{
    ComponentPtr zone(icalcomponent_new(ICAL_VTIMEZONE_COMPONENT));
    AddProperty(zone.get(), icalproperty_new_tzid(kJapanZoneId));
    // A plain pointer until the last step hands it to the zone, which then frees it.
    icalcomponent *standard = icalcomponent_new(ICAL_XSTANDARD_COMPONENT);
    icaltimetype start = icaltime_null_time();
    start.year = 1970;
    start.month = 1;
    start.day = 1;
    AddProperty(standard, icalproperty_new_dtstart(start));
    // Equal offsets before and after mean that the clock never shifts; 32400 seconds are written
    // as +0900.
    AddProperty(standard, icalproperty_new_tzoffsetfrom(kJapanOffsetSeconds));
    AddProperty(standard, icalproperty_new_tzoffsetto(kJapanOffsetSeconds));
    AddProperty(standard, icalproperty_new_tzname("JST"));
    icalcomponent_add_component(zone.get(), standard);
    return zone;
}

icaltimetype DateValue(QDate date)
{
    // The null date carries the is_date flag, so the value is written as a day without a time.
    icaltimetype value = icaltime_null_date();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    return value;
}

icalproperty *NewJapanStart(const QDateTime &moment)
{
    // Converted before the fields are taken, since the date can change too: 20:30 UTC on 31
    // December is 05:30 on 1 January in Japan.
    const QDateTime japan = moment.toOffsetFromUtc(kJapanOffsetSeconds);
    icaltimetype value = icaltime_null_time();
    value.year = japan.date().year();
    value.month = japan.date().month();
    value.day = japan.date().day();
    value.hour = japan.time().hour();
    value.minute = japan.time().minute();
    value.second = japan.time().second();
    icalproperty *start = icalproperty_new_dtstart(value);
    // The value itself has no zone, so without this parameter it would be a floating time. The id
    // must equal the TZID of NewJapanZoneComponent.
    icalproperty_add_parameter(start, icalparameter_new_tzid(kJapanZoneId));
    return start;
}

void AddSummary(icalcomponent *event, const QString &text)
{
    AddProperty(event, icalproperty_new_summary(text.toUtf8().constData()));
}

void AddDescription(icalcomponent *event, const QString &text)
{
    AddProperty(event, icalproperty_new_description(text.toUtf8().constData()));
}

void AddCategory(icalcomponent *event, const QString &caption)
{
    // CATEGORIES is a list split at commas, and libical escapes a backslash the caller
    // puts before one; a full-width comma keeps a caption that holds a comma one category.
    QString single = caption;
    single.replace(u',', u'\uFF0C');
    AddProperty(event, icalproperty_new_categories(single.toUtf8().constData()));
}

void AddUid(icalcomponent *event, const QString &uid)
{
    AddProperty(event, icalproperty_new_uid(uid.toUtf8().constData()));
}

void AddStamp(icalcomponent *event, const QDateTime &stamp)
{
    const QDateTime utc = stamp.toUTC();
    icaltimetype value = icaltime_null_time();
    value.year = utc.date().year();
    value.month = utc.date().month();
    value.day = utc.date().day();
    value.hour = utc.time().hour();
    value.minute = utc.time().minute();
    value.second = utc.time().second();
    // The UTC zone makes libical write the trailing Z; the fields above must therefore already be
    // in UTC.
    value.zone = icaltimezone_get_utc_timezone();
    AddProperty(event, icalproperty_new_dtstamp(value));
}

QByteArray CalendarText(icalcomponent *calendar)
{
    // The _r variant returns a buffer the caller owns, so it is freed once QByteArray has copied
    // it.
    char *text = icalcomponent_as_ical_string_r(calendar);
    QByteArray bytes(text);
    std::free(text);
    return bytes;
}

QString TextOf(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}
