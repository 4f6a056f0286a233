// Small owning wrappers over libical and the pieces every calendar we write shares: the
// calendar's head, dates, the Japan time zone and the text of the file.
#pragma once

#include <libical/ical.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The zone every time we write is given in, and the one imports convert to.
inline constexpr char kJapanZoneId[] = "Asia/Tokyo";

// A VCALENDAR with VERSION, PRODID, CALSCALE, METHOD:PUBLISH and the name other programs
// show for it (X-WR-CALNAME).
ComponentPtr NewCalendar(const QString &name);

// Japan has kept UTC+9 without daylight saving since 1952, so one STANDARD part describes
// every moment we write. Added to a calendar that has timed events.
ComponentPtr NewJapanZoneComponent();
inline constexpr int kJapanOffsetSeconds = 9 * 3600;

icaltimetype DateValue(QDate date);
// DTSTART;TZID=Asia/Tokyo of a moment, to the second.
icalproperty *NewJapanStart(const QDateTime &moment);

// TEXT properties from Qt strings (libical escapes and folds them on output).
void AddSummary(icalcomponent *event, const QString &text);
void AddDescription(icalcomponent *event, const QString &text);
void AddCategory(icalcomponent *event, const QString &caption);
void AddUid(icalcomponent *event, const QString &uid);
// DTSTAMP: the moment the file is written, in UTC.
void AddStamp(icalcomponent *event, const QDateTime &stamp);

// The file's bytes: UTF-8, CR LF line ends, long lines folded.
QByteArray CalendarText(icalcomponent *calendar);

// A property's text value as a Qt string (empty when the property is missing).
QString TextOf(const char *utf8);
