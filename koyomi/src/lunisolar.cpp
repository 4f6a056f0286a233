#include "lunisolar.h"

#include "date_state.h"
#include "names.h"
#include "searches.h"
#include "series.h"
#include "year_cache.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

namespace koyomi {

namespace {

struct PrincipalTermRow
{
    int YearOffset; // from the current year
    int Month; // the search starts on the 17th of this month
    double Target; // degrees
};

// clang-format off
constexpr PrincipalTermRow kPrincipalTermRows[] = {
    {-1, 11, 240.0}, //  0 小雪, defines month 10
    {-1, 12, 270.0}, //  1 冬至, 11
    { 0,  1, 300.0}, //  2 大寒, 12
    { 0,  2, 330.0}, //  3 雨水, 1
    { 0,  3, 360.0}, //  4 春分, 2
    { 0,  4,  30.0}, //  5 穀雨, 3
    { 0,  5,  60.0}, //  6 小満, 4
    { 0,  6,  90.0}, //  7 夏至, 5
    { 0,  7, 120.0}, //  8 大暑, 6
    { 0,  8, 150.0}, //  9 処暑, 7
    { 0,  9, 180.0}, // 10 秋分, 8
    { 0, 10, 210.0}, // 11 霜降, 9
    { 0, 11, 240.0}, // 12 小雪, 10
    { 0, 12, 270.0}, // 13 冬至, 11
    { 1,  1, 300.0}, // 14 大寒, 12
    { 1,  2, 330.0}, // 15 雨水, 1
    { 1,  3, 360.0}, // 16 春分, 2
};
// clang-format on
static_assert(std::size(kPrincipalTermRows) == kPrincipalTermCount);

constexpr int kPrincipalTermStartDay = 17;
constexpr int kRainWaterRow = 3; // 雨水: its month is month 1
constexpr int kNewMoonTries = 31;

// Years where the computed month numbers are wrong, overridden after numbering.
struct YearPatch
{
    int Year;
    int FirstIndex; // first LunarMonthNumbers index overridden
    int MonthCount; // how many follow from Months
    int Months[15]; // negative for a leap month
    int NewMoonIndex; // NewMoonDays index overridden, -1 for none
    int NewMoonDay;
};

// clang-format off
constexpr YearPatch kYearPatches[] = {
    // The leap 11th month that begins on 2033-12-22.
    {2033, 10,  6, {8, 9, 10, 11, -11, 12},                              -1,   0},
    {2034,  1, 14, {-11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},     -1,   0},
    // Months beginning 1984-12-22, 1985-01-21 and 02-20 are 11, 12 and 1, not 12, 1, leap 1.
    {1985,  1, 14, {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},      -1,   0},
    // Truncation toward zero makes the new moon of 1974-12-14 day -17; it is day -18.
    {1975,  0, 15, {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},   1, -18},
};
// clang-format on
static_assert(std::size(kYearPatches) == 4);

YearCache<LunisolarYear> LunisolarCache;

// Numbering reads up to two new moons past the current one; a slot past the table's end
// stands for a new moon that never comes, and writes past either end are dropped.
int NewMoonAt(int k)
{
    return k >= 0 && k < static_cast<int>(kNewMoonSlots) ? State.NewMoonDays[k] : INT_MAX;
}

void SetMonthNumber(int k, int month)
{
    if (k >= 0 && k < static_cast<int>(kNewMoonSlots))
        State.LunarMonthNumbers[k] = month;
}

void NumberMonths()
{
    const int *p = State.PrincipalTermDays;
    int i = 0;
    int m = 10;
    if (p[0] < NewMoonAt(0)) {
        // 小雪 before the first new moon: start from 冬至.
        i = 1;
        m = 11;
    }
    int k = 0;
    while (i < static_cast<int>(kPrincipalTermCount) - 1) {
        // Inclusive both ways: a principal term on the day of the next new moon still
        // belongs to this month.
        if (NewMoonAt(k) <= p[i] && p[i] <= NewMoonAt(k + 1)) {
            if (i == kRainWaterRow) {
                SetMonthNumber(k, 1);
                SetMonthNumber(k - 1, 12);
                SetMonthNumber(k - 2, 11);
                m = 1;
            } else {
                if (m > 12)
                    m -= 12;
                SetMonthNumber(k, m);
            }
            // The next month ends before the next principal term: a leap month.
            if (NewMoonAt(k + 1) <= p[i + 1] && NewMoonAt(k + 2) <= p[i + 1]) {
                ++k;
                SetMonthNumber(k, -m);
            }
        }
        ++k;
        ++i;
        ++m;
    }
}

void ApplyYearPatches(int year)
{
    for (const YearPatch &patch : kYearPatches) {
        if (patch.Year != year)
            continue;
        for (int j = 0; j < patch.MonthCount; ++j)
            SetMonthNumber(patch.FirstIndex + j, patch.Months[j]);
        if (patch.NewMoonIndex >= 0)
            State.NewMoonDays[patch.NewMoonIndex] = patch.NewMoonDay;
    }
}

} // namespace

int PrincipalTermDay(double s, int month, int startDay, double target)
{
    int n = 1;
    for (;; ++n) {
        double l = SunLongitudeSeries(EphemerisYears(s + n - 1));
        // Unreduced in March: the raw longitude climbs past 360 before its mean part wraps.
        if (month != 3)
            l = NormalizeDegrees(l);
        if (l >= target || n == 10)
            break;
    }
    return n + startDay - 2;
}

LunisolarYear ComputeLunisolarYear(int year)
{
    LunisolarYear tables {};

    for (std::size_t i = 0; i < kPrincipalTermCount; ++i) {
        const PrincipalTermRow &row = kPrincipalTermRows[i];
        const double s
            = DateToDayCount(year + row.YearOffset, row.Month, kPrincipalTermStartDay).DayCount;
        const int r = PrincipalTermDay(s, row.Month, kPrincipalTermStartDay, row.Target);
        tables.PrincipalTermDays[i] = DayNumber(s) + r - kPrincipalTermStartDay;
    }

    // A first estimate of the first new moon after November 1 of the year before.
    const double c = DateToDayCount(year - 1, 11, 1).DayCount;
    const double g = MoonAgeAtHour(12.0, c);
    double x = c + 28.0 - WholePart(g);
    const double end = c + 545.0;

    // 28 days on, then day by day onto the new moon's own day.
    int k = 0;
    do {
        for (int tries = 0; tries < kNewMoonTries; ++tries) {
            const double t = NewMoonOffset(x);
            if (t > 1.0)
                x += 1.0;
            else if (t < 0.0)
                x -= 1.0;
            else
                break;
        }
        tables.NewMoonDays[static_cast<std::size_t>(k)] = DayNumber(x);
        ++k;
        x += 28.0;
    } while (x < end && k < static_cast<int>(kNewMoonSlots));
    tables.NewMoonCount = k;
    return tables;
}

void BuildLunisolarTables(int year)
{
    const LunisolarYear *cached = LunisolarCache.Find(year);
    LunisolarYear fresh;
    if (!cached) {
        fresh = ComputeLunisolarYear(year);
        LunisolarCache.Store(year, fresh);
        cached = &fresh;
    }
    std::copy(cached->PrincipalTermDays.begin(), cached->PrincipalTermDays.end(),
              State.PrincipalTermDays);
    std::copy_n(cached->NewMoonDays.begin(), cached->NewMoonCount, State.NewMoonDays);
    NumberMonths();
    ApplyYearPatches(year);
}

LunarDate LookUpLunarDate(int d)
{
    int k = 17;
    for (int j = 1; j <= 18; ++j) {
        if (d < State.NewMoonDays[j]) {
            k = j - 1;
            break;
        }
    }
    LunarDate date;
    date.Day = d - State.NewMoonDays[k] + 1;
    date.Month = State.LunarMonthNumbers[k];
    // (month + day) mod 6 with 0 = 大安, shifted to start at 先勝; a leap month counts by
    // its number.
    date.RokuyoIndex = ((std::abs(date.Month) - 1) % 6 + date.Day - 1) % 6;
    return date;
}

char *Rokuyo(int &lunarMonth, int &lunarDay, int &rokuyoIndex)
{
    BuildLunisolarTables(State.Year);
    const LunarDate date = LookUpLunarDate(DayNumber(State.DayCount));
    lunarMonth = date.Month;
    lunarDay = date.Day;
    rokuyoIndex = date.RokuyoIndex;
    const bool inCycle = date.RokuyoIndex >= 0 && date.RokuyoIndex < 6;
    return WriteText(inCycle ? kRokuyoNames[date.RokuyoIndex] : "");
}

} // namespace koyomi
