// lunisolar.h: the old lunisolar date (旧暦) and its six-day cycle (RokuyoDll). A month
// begins on the JST day of a new moon; the month holding 雨水 is month 1; a month without a
// principal term is a leap month carrying the number of the month before it.
#pragma once

#include "query_state.h"

#include <array>

namespace koyomi {

// The parts of the year's tables that take series evaluations: the principal-term days and
// the new-moon days, as day numbers (DayNumber of a day count).
struct LunisolarYear
{
    std::array<int, kPrincipalTermCount> PrincipalTermDays;
    std::array<int, kNewMoonSlots> NewMoonDays;
    int NewMoonCount; // entries of NewMoonDays written; the rest keep older values
};

// Given the month and start day of a search whose 0:00 JST has day count s, returns the
// day of the month during which the sun reaches target, checking ten midnights at most
// (startDay + 8 when none reaches it). Reduced longitudes except in March, where 360 must
// be reachable before the mean longitude wraps.
int PrincipalTermDay(double s, int month, int startDay, double target);

// Computes the principal terms from 小雪 of year - 1 to 春分 of year + 1 and the new moons
// from about November 1 of year - 1 for about eighteen months.
LunisolarYear ComputeLunisolarYear(int year);

// Writes the year's tables into State (from the cache when it holds the year), numbers the
// months over whatever State's tables hold, and applies the year patches. Entries a year
// does not write keep the values of the last year that wrote them, as they always have.
void BuildLunisolarTables(int year);

struct LunarDate
{
    int Month; // 1..12, negative for a leap month
    int Day; // from 1
    int RokuyoIndex;
};

// Looks day number d up in State's tables.
LunarDate LookUpLunarDate(int d);

// RokuyoDll for the current date; returns the rokuyo name in the text buffer (empty for an
// index outside the cycle, which only a month left unnumbered can give).
char *Rokuyo(int &lunarMonth, int &lunarDay, int &rokuyoIndex);

} // namespace koyomi
