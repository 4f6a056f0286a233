#include "Holiday.h"

#include <cstdint>
#include <limits>

namespace {

enum class DayRule {
    Fixed, // Day is the day of the month
    NthMonday, // Day is n
    SpringEquinox,
    AutumnEquinox,
};

// One holiday as enacted for a span of years.
struct HolidayRule
{
    DayRule Rule;
    int Month;
    int Day;
    int FirstYear;
    int LastYear;
    const char16_t *Name;
};

constexpr int kOpen = std::numeric_limits<int>::max();
constexpr int kMonday = 2;
constexpr int kSunday = 1;

// The national holidays in table order; a holiday whose date or name changed has one row per
// span of years, so a year meets at most one row of each holiday. The emperor's birthday on
// 29 April before 1989 takes that row's place; its later dates keep the last place.
// clang-format off
constexpr HolidayRule kHolidayRules[] = {
    {DayRule::Fixed,          1,  1, 1949, kOpen, u"元日"},
    {DayRule::Fixed,          1, 15, 1949, 1999,  u"成人の日"},
    {DayRule::NthMonday,      1,  2, 2000, kOpen, u"成人の日"},
    {DayRule::Fixed,          2, 11, 1967, kOpen, u"建国記念の日"},
    {DayRule::SpringEquinox,  3,  0, 1949, kOpen, u"春分の日"},
    {DayRule::Fixed,          4, 29, 1949, 1988,  u"天皇誕生日"},
    {DayRule::Fixed,          4, 29, 1989, 2006,  u"みどりの日"},
    {DayRule::Fixed,          4, 29, 2007, kOpen, u"昭和の日"},
    {DayRule::Fixed,          5,  3, 1949, kOpen, u"憲法記念日"},
    {DayRule::Fixed,          5,  4, 2007, kOpen, u"みどりの日"},
    {DayRule::Fixed,          5,  5, 1949, kOpen, u"こどもの日"},
    {DayRule::Fixed,          7, 20, 1996, 2002,  u"海の日"},
    {DayRule::NthMonday,      7,  3, 2003, 2019,  u"海の日"},
    {DayRule::Fixed,          7, 23, 2020, 2020,  u"海の日"},
    {DayRule::Fixed,          7, 22, 2021, 2021,  u"海の日"},
    {DayRule::NthMonday,      7,  3, 2022, kOpen, u"海の日"},
    {DayRule::Fixed,          8, 11, 2016, 2019,  u"山の日"},
    {DayRule::Fixed,          8, 10, 2020, 2020,  u"山の日"},
    {DayRule::Fixed,          8,  8, 2021, 2021,  u"山の日"},
    {DayRule::Fixed,          8, 11, 2022, kOpen, u"山の日"},
    {DayRule::Fixed,          9, 15, 1966, 2002,  u"敬老の日"},
    {DayRule::NthMonday,      9,  3, 2003, kOpen, u"敬老の日"},
    {DayRule::AutumnEquinox,  9,  0, 1948, kOpen, u"秋分の日"},
    {DayRule::Fixed,         10, 10, 1966, 1999,  u"体育の日"},
    {DayRule::NthMonday,     10,  2, 2000, 2019,  u"体育の日"},
    {DayRule::Fixed,          7, 24, 2020, 2020,  u"スポーツの日"},
    {DayRule::Fixed,          7, 23, 2021, 2021,  u"スポーツの日"},
    {DayRule::NthMonday,     10,  2, 2022, kOpen, u"スポーツの日"},
    {DayRule::Fixed,         11,  3, 1948, kOpen, u"文化の日"},
    {DayRule::Fixed,         11, 23, 1948, kOpen, u"勤労感謝の日"},
    {DayRule::Fixed,         12, 23, 1989, 2018,  u"天皇誕生日"},
    {DayRule::Fixed,          2, 23, 2020, kOpen, u"天皇誕生日"},
    // Holidays of one year only, enacted for a state ceremony.
    {DayRule::Fixed,          4, 10, 1959, 1959,  u"皇太子明仁親王の結婚の儀"},
    {DayRule::Fixed,          2, 24, 1989, 1989,  u"昭和天皇の大喪の礼"},
    {DayRule::Fixed,         11, 12, 1990, 1990,  u"即位礼正殿の儀"},
    {DayRule::Fixed,          6,  9, 1993, 1993,  u"皇太子徳仁親王の結婚の儀"},
    {DayRule::Fixed,          5,  1, 2019, 2019,  u"天皇の即位の日"},
    {DayRule::Fixed,         10, 22, 2019, 2019,  u"即位礼正殿の儀"},
};
// clang-format on

constexpr char16_t kSubstituteName[] = u"振替え休日";
constexpr char16_t kCitizensName[] = u"国民の休日";

// Law changes, as year * 10000 + month * 100 + day.
constexpr int kSubstituteFrom = 1973'04'12; // a holiday on a Sunday moves to a later day
constexpr int kCitizensFrom = 1985'12'27; // a day between two holidays is a holiday
constexpr int kRevision2007 = 2007; // from this year both rules take the later form

struct MonthDay
{
    int Month;
    int Day;
};

MonthDay NextDay(int year, MonthDay date)
{
    if (date.Day >= MonthDays(year, date.Month))
        return { date.Month + 1, 1 };
    return { date.Month, date.Day + 1 };
}

MonthDay PreviousDay(int year, MonthDay date)
{
    if (date.Day <= 1)
        return { date.Month - 1, date.Month > 1 ? MonthDays(year, date.Month - 1) : 0 };
    return { date.Month, date.Day - 1 };
}

bool InYear(MonthDay date)
{
    return date.Month >= 1 && date.Month <= 12 && date.Day >= 1;
}

std::int64_t DateKey(int year, MonthDay date)
{
    return std::int64_t { year } * 10000 + date.Month * 100 + date.Day;
}

// Day of the equinox in March (or September) with the formulas fitted to each century:
// int(base + 0.242194 (Y − 1980) − int((Y − leapYear) / 4)), worked in millionths of a day
// in 64 bits so that no year overflows. int() truncates toward zero.
int EquinoxDay(int year, bool autumn)
{
    std::int64_t base;
    std::int64_t leapYear = 1980;
    if (year < 1980) {
        base = autumn ? 23'258'800 : 20'835'700;
        leapYear = 1983;
    } else if (year < 2100) {
        base = autumn ? 23'248'800 : 20'843'100;
    } else {
        base = autumn ? 24'248'800 : 21'851'000;
    }
    const std::int64_t y = year;
    const std::int64_t micro = base + 242'194 * (y - 1980) - (y - leapYear) / 4 * 1'000'000;
    return static_cast<int>(micro / 1'000'000);
}

int RuleDay(const HolidayRule &rule, int year)
{
    switch (rule.Rule) {
    case DayRule::Fixed:
        return rule.Day;
    case DayRule::NthMonday:
        return NthWeekday(year, rule.Month, kMonday, rule.Day);
    case DayRule::SpringEquinox:
        return EquinoxDay(year, false);
    case DayRule::AutumnEquinox:
        return EquinoxDay(year, true);
    }
    return 0;
}

void AddEntry(HolidayTable &table, MonthDay date, const char16_t *name)
{
    // The rules add at most about 22 rows a year; the guard only keeps the array safe.
    if (table.Count == HolidayTable::kCapacity)
        return;
    HolidayEntry &entry = table.Entries[table.Count++];
    entry.Month = date.Month;
    entry.Day = date.Day;
    int i = 0;
    for (; name[i] != 0 && i < static_cast<int>(std::size(entry.Name)) - 1; ++i)
        entry.Name[i] = name[i];
    entry.Name[i] = 0;
}

int FindRow(const HolidayTable &table, int rowCount, MonthDay date)
{
    for (int i = 0; i < rowCount; ++i) {
        if (table.Entries[i].Month == date.Month && table.Entries[i].Day == date.Day)
            return i;
    }
    return -1;
}

// Substitute holidays: for every holiday on a Sunday, the next day, or from 2007 the first
// later day that is no holiday. Rows added here are walked too.
void AddSubstituteHolidays(HolidayTable &table)
{
    const int year = table.Year;
    for (int i = 0; i < table.Count; ++i) {
        const MonthDay holiday { table.Entries[i].Month, table.Entries[i].Day };
        if (DateKey(year, holiday) < kSubstituteFrom
            || WeekdayOfDate(year, holiday.Month, holiday.Day) != kSunday)
            continue;
        MonthDay substitute = NextDay(year, holiday);
        if (year >= kRevision2007) {
            while (InYear(substitute) && FindRow(table, table.Count, substitute) >= 0)
                substitute = NextDay(year, substitute);
        }
        if (InYear(substitute))
            AddEntry(table, substitute, kSubstituteName);
    }
}

// Citizens' holidays: a day between two national holidays (the one-off ones included, the
// substitute ones not), also across a month's end. Before 2007 a Sunday is excluded.
void AddCitizensHolidays(HolidayTable &table, int nationalCount)
{
    const int year = table.Year;
    for (int i = 0; i < nationalCount; ++i) {
        const MonthDay next { table.Entries[i].Month, table.Entries[i].Day };
        const MonthDay day = PreviousDay(year, next);
        if (!InYear(day) || DateKey(year, day) < kCitizensFrom)
            continue;
        const MonthDay previous = PreviousDay(year, day);
        if (!InYear(previous) || FindRow(table, nationalCount, previous) < 0)
            continue;
        if (FindRow(table, table.Count, day) >= 0)
            continue;
        if (year < kRevision2007 && WeekdayOfDate(year, day.Month, day.Day) == kSunday)
            continue;
        AddEntry(table, day, kCitizensName);
    }
}

} // namespace

int NthWeekday(int year, int month, int weekday, int n)
{
    const int first = 1 + ((weekday - WeekdayOfDate(year, month, 1)) % 7 + 7) % 7;
    return first + 7 * (n - 1);
}

void BuildHolidayTable(HolidayTable &table, int year)
{
    table = HolidayTable {};
    table.Year = year;
    for (const HolidayRule &rule : kHolidayRules) {
        if (year >= rule.FirstYear && year <= rule.LastYear)
            AddEntry(table, { rule.Month, RuleDay(rule, year) }, rule.Name);
    }
    const int nationalCount = table.Count;
    AddSubstituteHolidays(table);
    AddCitizensHolidays(table, nationalCount);
}

bool LookupHoliday(HolidayTable &table, int year, int month, int day, QString *name)
{
    if (table.Year != year)
        BuildHolidayTable(table, year);
    const int row = FindRow(table, table.Count, { month, day });
    if (name)
        *name = row >= 0 ? QString::fromUtf16(table.Entries[row].Name) : QString();
    return row >= 0;
}
