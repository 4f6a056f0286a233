/*
 * Builds the text about a date from the holiday table, the almanac behind KoyomiUnit and the moon
 * computation. CalendarColumns and MoonColumns each give one part of a TSV record, with neither
 * the tab between them nor the line end, so the caller joins them. MonthListing puts the same
 * sources into readable lines, and both forms take the moon from MoonOfDay, hence at the same
 * hour.
 */
#include "DayReport.h"

#include "Moonage.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Sunday comes first: WeekdayOfDate counts from 1, so its result less 1 is the index here.
const QString kWeekdayNames[] = { u"日"_s, u"月"_s, u"火"_s, u"水"_s, u"木"_s, u"金"_s, u"土"_s };

MoonPhaseInfo MoonOfDay(QDate date)
{
    MoonPhaseInfo moon;
    // A TDateTime counts in days, so the hour is added as a fraction: 21 / 24.0 = 0.875. The
    // divisor must stay floating point, or the integer division would give 0.
    moon.Moment = DateToDateTime(date) + kMoonHour / 24.0;
    ComputeMoonPhase(moon);
    return moon;
}

QByteArray Fixed6(double value)
{
    return QByteArray::number(value, 'f', 6);
}

// "yyyy-MM-dd" as QDate::toString writes it for years 1 … 99999, without its locale machinery:
// lvcal writes millions of them.
void AppendDay(QByteArray &out, QDate date)
{
    // A five-digit year gives "99999-12-31", 11 characters and the terminating null, which fits.
    char text[16];
    const int length
        = std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    out.append(text, length);
}

void AppendPhaseMoment(QByteArray &out, QDate date, double angle)
{
    const TDateTime moment = NextPhaseAfterDay(date.year(), date.month(), date.day(), angle);
    // Japan time as it stands: a local QDateTime would lose a moment that falls in a
    // daylight-saving gap of the machine's time zone.
    AppendDay(out, DateTimeToDate(moment));
    const QTime time = DateTimeToTime(moment);
    char text[8];
    const int length = std::snprintf(text, sizeof text, " %02d:%02d", time.hour(), time.minute());
    out.append(text, length);
}

} // namespace

QByteArray DayReport::CalendarColumns(QDate date)
{
    const int year = date.year();
    const int month = date.month();
    const int day = date.day();
    QString holiday;
    LookupHoliday(m_holidays, year, month, day, &holiday);
    QByteArray columns;
    AppendDay(columns, date);
    // Tabs are written even around an empty field, so the column numbers hold for every date.
    columns += '\t';
    columns += static_cast<char>('0' + WeekdayOfDate(year, month, day));
    columns += '\t';
    columns += holiday.toUtf8();
    columns += '\t';
    columns += AlmanacText(m_koyomi, year, month, day).toUtf8();
    return columns;
}

QByteArray MoonColumns(QDate date)
{
    const MoonPhaseInfo moon = MoonOfDay(date);
    QByteArray columns = Fixed6(moon.Age);
    columns += '\t';
    columns += Fixed6(moon.Phase);
    columns += '\t';
    columns += Fixed6(moon.Illuminated);
    columns += '\t';
    AppendPhaseMoment(columns, date, kFullMoonAngle);
    columns += '\t';
    AppendPhaseMoment(columns, date, kNewMoonAngle);
    return columns;
}

QByteArray DayReport::MonthListing(int year, int month)
{
    QString out = u"%1年%2月\n"_s.arg(year).arg(month);
    for (int day = 1; day <= MonthDays(year, month); ++day) {
        const QDate date(year, month, day);
        // The day is padded to two places, so 2025-02-01 begins with " 1 (土)" and lines up with
        // the two-digit days.
        QStringList fields { u"%1 (%2)"_s.arg(day, 2).arg(
            kWeekdayNames[WeekdayOfDate(year, month, day) - 1]) };
        QString holiday;
        if (LookupHoliday(m_holidays, year, month, day, &holiday))
            fields << holiday;
        const QString almanac = AlmanacText(m_koyomi, year, month, day);
        // Unlike the TSV columns, a listing line leaves an empty field out.
        if (!almanac.isEmpty())
            fields << u"旧"_s + almanac;
        fields << u"月齢 %1"_s.arg(MoonOfDay(date).Age, 0, 'f', 1);
        out += fields.join(u"  "_s) + u'\n';
    }
    return out.toUtf8();
}
