#include "DayReport.h"

#include "Moonage.h"

using namespace Qt::StringLiterals;

namespace {

const QString kWeekdayNames[] = { u"日"_s, u"月"_s, u"火"_s, u"水"_s, u"木"_s, u"金"_s, u"土"_s };

MoonPhaseInfo MoonOfDay(QDate date)
{
    MoonPhaseInfo moon;
    moon.Moment = DateToDateTime(date) + kMoonHour / 24.0;
    ComputeMoonPhase(moon);
    return moon;
}

QString Fixed6(double value)
{
    return QString::number(value, 'f', 6);
}

QString PhaseMoment(QDate date, double angle)
{
    const TDateTime moment = NextPhaseAfterDay(date.year(), date.month(), date.day(), angle);
    // Japan time as it stands: a local QDateTime would lose a moment that falls in a
    // daylight-saving gap of the machine's time zone.
    return DateTimeToDate(moment).toString(u"yyyy-MM-dd"_s) + u' '
        + DateTimeToTime(moment).toString(u"HH:mm"_s);
}

} // namespace

QByteArray DayReport::CalendarColumns(QDate date)
{
    const int year = date.year();
    const int month = date.month();
    const int day = date.day();
    QString holiday;
    LookupHoliday(m_holidays, year, month, day, &holiday);
    return QStringList {
        date.toString(u"yyyy-MM-dd"_s),
        QString::number(WeekdayOfDate(year, month, day)),
        holiday,
        AlmanacText(m_koyomi, year, month, day),
    }
        .join(u'\t')
        .toUtf8();
}

QByteArray MoonColumns(QDate date)
{
    const MoonPhaseInfo moon = MoonOfDay(date);
    return QStringList {
        Fixed6(moon.Age),
        Fixed6(moon.Phase),
        Fixed6(moon.Illuminated),
        PhaseMoment(date, kFullMoonAngle),
        PhaseMoment(date, kNewMoonAngle),
    }
        .join(u'\t')
        .toUtf8();
}

QByteArray DayReport::MonthListing(int year, int month)
{
    QString out = u"%1年%2月\n"_s.arg(year).arg(month);
    for (int day = 1; day <= MonthDays(year, month); ++day) {
        const QDate date(year, month, day);
        QStringList fields { u"%1 (%2)"_s.arg(day, 2).arg(
            kWeekdayNames[WeekdayOfDate(year, month, day) - 1]) };
        QString holiday;
        if (LookupHoliday(m_holidays, year, month, day, &holiday))
            fields << holiday;
        const QString almanac = AlmanacText(m_koyomi, year, month, day);
        if (!almanac.isEmpty())
            fields << u"旧"_s + almanac;
        fields << u"月齢 %1"_s.arg(MoonOfDay(date).Age, 0, 'f', 1);
        out += fields.join(u"  "_s) + u'\n';
    }
    return out.toUtf8();
}
