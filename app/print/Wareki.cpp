/*
 * Finds a date's era in a table and counts its year from the era's first; spans compare the names
 * of their first and last days.
 */
#include "Wareki.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct Era
{
    const char16_t *Name;
    int Year;
    int Month;
    int Day; // the era's first day
};

// clang-format off
constexpr Era kEras[] = {
    {u"令和", 2019,  5,  1},
    {u"平成", 1989,  1,  8},
    {u"昭和", 1926, 12, 25},
    {u"大正", 1912,  7, 30},
    {u"明治", 1868,  1, 25},
};
// clang-format on

QString JoinSpan(QDate first, QDate last)
{
    const QString from = WarekiYear(first);
    const QString to = WarekiYear(last);
    // When the span starts before the first era, only its end is named.
    if (from == to || from.isEmpty())
        return to;
    return from + u"・"_s + to;
}

} // namespace

QString WarekiYear(QDate date)
{
    // The table runs from the newest era back, so the first one already begun is the right one.
    // 2019-04-30 passes over 令和 and gives 2019 - 1989 + 1 = 31 in 平成; a day later gives 令和元年.
    for (const Era &era : kEras) {
        if (date < QDate(era.Year, era.Month, era.Day))
            continue;
        const int number = date.year() - era.Year + 1;
        const QString year = number == 1 ? u"元"_s : QString::number(number);
        return QString::fromUtf16(era.Name) + year + u"年"_s;
    }
    return {};
}

QString WarekiOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return JoinSpan(first, first.addMonths(1).addDays(-1));
}

QString WarekiOfYear(int year)
{
    return JoinSpan(QDate(year, 1, 1), QDate(year, 12, 31));
}
