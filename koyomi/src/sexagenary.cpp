#include "sexagenary.h"

#include "date_state.h"
#include "names.h"
#include "query_state.h"
#include "solar_terms.h"

#include <iterator>

namespace koyomi {

namespace {

constexpr int kStarCount = 9;

// Month stem = solar month + offset, by the year's stem (Y′ mod 10): the month from 立春 is
// 丙寅 in 甲 and 己 years, and the stems run on without a break from year to year.
// clang-format off
constexpr int kMonthStemOffsets[] = {
     3, // 庚
     5, // 辛
     7, // 壬
    -1, // 癸
     1, // 甲
     3, // 乙
     5, // 丙
     7, // 丁
    -1, // 戊
     1, // 己
};
// clang-format on
static_assert(std::size(kMonthStemOffsets) == 10);

// The month star from the solar month, by the year's branch mod 3.
// clang-format off
constexpr int kMonthStarBases[] = {
    8, // 子, 卯, 午, 酉
    5, // 丑, 辰, 未, 戌
    2, // 寅, 巳, 申, 亥
};
// clang-format on
static_assert(std::size(kMonthStarBases) == 3);

// Mathematical modulo, for table look-ups only (dates before MJD 0 give negative numbers).
int FlooredMod(int value, int modulus)
{
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

bool IsKoshi(int mjd) // 甲子
{
    const StemBranch day = DayStemBranch(mjd);
    return day.Stem == 0 && day.Branch == 0;
}

bool IsKogo(int mjd) // 甲午
{
    const StemBranch day = DayStemBranch(mjd);
    return day.Stem == 0 && day.Branch == 6;
}

bool IsSummerSlot(int slot)
{
    return slot == 1 || slot == 3;
}

int DayStar(int year, int mjd)
{
    // Slots in order: 夏至 and 冬至 of the year before, then of this year.
    const TermDay solstices[] = {
        FindTermDay(year - 1, TermSearch::SummerSolstice),
        FindTermDay(year - 1, TermSearch::WinterSolstice),
        FindTermDay(year, TermSearch::SummerSolstice),
        FindTermDay(year, TermSearch::WinterSolstice),
    };
    StarSwitch switches[4];
    for (int slot = 1; slot <= 4; ++slot)
        switches[slot - 1] = NineStarSwitch(ModifiedJulianDay(solstices[slot - 1].DayCount), slot);

    int slot = 1;
    for (int candidate = 4; candidate >= 1; --candidate) {
        if (switches[candidate - 1].Day <= mjd) {
            slot = candidate;
            break;
        }
    }
    const StarSwitch &from = switches[slot - 1];
    const int d = mjd - from.Day;
    if (d <= 0)
        return from.StartStar;
    // After 冬至 the stars count up (陽遁), after 夏至 down (陰遁), wrapping 8 ↔ 0.
    const int step = d % kStarCount;
    if (IsSummerSlot(slot))
        return FlooredMod(from.StartStar - step, kStarCount);
    return (from.StartStar + step) % kStarCount;
}

} // namespace

StemBranch DayStemBranch(int mjd)
{
    return { mjd % 10, (mjd + 2) % 12 };
}

StarSwitch NineStarSwitch(int solsticeMjd, int slot)
{
    const int n = solsticeMjd;
    if (IsKogo(n) || IsKogo(n + 1) || IsKogo(n - 1)) {
        const int day = IsKogo(n) ? n : IsKogo(n + 1) ? n + 1 : n - 1;
        return { day, IsSummerSlot(slot) ? 2 : 6 }; // 三碧木星, 七赤金星
    }
    int day = n;
    for (int k = 0; k <= 61; ++k) {
        bool found = false;
        if (IsKoshi(n + k)) {
            day = n + k;
            found = true;
        }
        if (IsKoshi(n - k)) {
            day = n - k;
            found = true;
        }
        if (found)
            break;
    }
    return { day, IsSummerSlot(slot) ? 8 : 0 }; // 九紫火星, 一白水星
}

char *Eto(int type, int &stemIndex, int &branchIndex)
{
    const int sm = SolarMonthNumber(State.DayCount);
    const double l = State.EndOfDaySunLongitude;
    State.SolarMonth = sm;

    // Before 立春 the sexagenary year is still the previous one.
    const int y = State.Month <= 2 && l < 315.0 ? State.Year - 1 : State.Year;
    const StemBranch yearPair { (y + 6) % 10, (y + 8) % 12 };
    State.YearBranch = yearPair.Branch;

    StemBranch monthPair { sm + kMonthStemOffsets[FlooredMod(y, 10)], sm + 1 };
    if (monthPair.Stem > 9)
        monthPair.Stem -= 10;
    if (monthPair.Branch > 11)
        monthPair.Branch -= 12;

    const StemBranch dayPair = DayStemBranch(ModifiedJulianDay(State.DayCount));

    StemBranch pick { type, type };
    if (type == 1)
        pick = yearPair;
    else if (type == 2)
        pick = monthPair;
    else if (type == 3)
        pick = dayPair;
    stemIndex = pick.Stem;
    branchIndex = pick.Branch;
    return WriteText(NameAt(kStemNames, pick.Stem), NameAt(kBranchNames, pick.Branch));
}

char *Kyusei(int type, int &starIndex)
{
    const int sm = State.SolarMonth;

    int e = State.Year + 7;
    if (State.Month <= 2 && (sm == 11 || sm == 12)) // before 立春
        e -= 1;
    const int yearStar = 8 - e % 9;

    int monthStar = kMonthStarBases[FlooredMod(State.YearBranch, 3)] - sm;
    while (monthStar < 0)
        monthStar += 9;

    const int dayStar = DayStar(State.Year, ModifiedJulianDay(State.DayCount));

    int star = type;
    if (type == 1)
        star = yearStar;
    else if (type == 2)
        star = monthStar;
    else if (type == 3)
        star = dayStar;
    starIndex = star;
    return WriteText(NameAt(kStarNames, star));
}

} // namespace koyomi
