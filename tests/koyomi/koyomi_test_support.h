// koyomi_test_support.h: helpers shared by the calendar library's tests.
#pragma once

#include "koyomi.h"

#include <chrono>
#include <ostream>
#include <string>

namespace koyomi_test {

// The observer the program always passes.
constexpr double kLatitude = 35.68;
constexpr double kLongitude = 139.75;

struct Date
{
    int Year;
    int Month;
    int Day;
};

inline std::ostream &operator<<(std::ostream &os, const Date &date)
{
    return os << date.Year << '-' << date.Month << '-' << date.Day;
}

// SetdataDll for the program's observer; returns the weekday.
inline int SetDate(const Date &date, int *solarMonth = nullptr)
{
    int ignored = 0;
    return SetdataDll(kLatitude, kLongitude, 0.0, date.Year, date.Month, date.Day,
                      solarMonth ? solarMonth : &ignored);
}

// Shift-JIS bytes as UTF-8, so that expectations read as Japanese.
std::string Utf8(const char *sjis);

// Calls visit(Date) for every day from first to last inclusive.
template<typename Visit> void ForEachDay(const Date &first, const Date &last, Visit visit)
{
    using namespace std::chrono;
    const sys_days end = year_month_day { year { last.Year }, month(last.Month), day(last.Day) };
    for (sys_days d = year_month_day { year { first.Year }, month(first.Month), day(first.Day) };
         d <= end; d += days { 1 }) {
        const year_month_day ymd { d };
        visit(Date { int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())) });
    }
}

} // namespace koyomi_test
