// The Japanese almanac as an iCalendar file: national holidays, and on request the rokuyo,
// the solar terms and seasonal days, the old lunisolar date and the moon's principal
// phases, each under its own category.
#pragma once

#include "Koyomi.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

struct AlmanacSelection
{
    bool Rokuyo = false; // "六曜"
    bool Terms = false; // "節気・雑節"
    bool LunarDate = false; // "旧暦"
    bool MoonPhases = false; // "月の満ち欠け", at their moments in Japan time
};

// All-day events for the days from..to (the almanac's parts only in 1975-2050, where the
// library answers), timed events for the phases. UIDs name the part and the date, so a
// subscribed calendar keeps its events from one download to the next.
QByteArray AlmanacCalendar(KoyomiUnit &koyomi, QDate from, QDate to, const AlmanacSelection &parts,
                           const QDateTime &stamp = QDateTime::currentDateTimeUtc());
