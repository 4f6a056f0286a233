// One note of the agenda: a stored entry on one day of the range.
#pragma once

#include <QDate>
#include <QString>

struct AgendaNote
{
    QDate Date; // the day it shows on (an anniversary's day in the range)
    int Category; // 0 予定1, 1 予定2, 2 記念日
    QString Text; // as stored: a line break is the two characters backslash and "n"
};
