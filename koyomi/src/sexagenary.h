// sexagenary.h: the sexagenary names (干支) of year, solar month and day (EtoDll) and the
// nine stars (九星, KyuseiDll). Year and month change at 立春 and the twelve 節; the day
// runs the unbroken sixty-day cycle.
#pragma once

namespace koyomi {

struct StemBranch
{
    int Stem; // 0 甲 .. 9 癸
    int Branch; // 0 子 .. 11 亥
};

// The day's stem and branch from its Modified Julian Day number (2000-01-01 is 戊午).
StemBranch DayStemBranch(int mjd);

// EtoDll: type 1 year, 2 month, 3 day; any other type is taken as both indices. Stores the
// solar month and the year's branch for KyuseiDll.
char *Eto(int type, int &stemIndex, int &branchIndex);

// The nine-star day switch of a solstice slot: the 甲子 day nearest the solstice, or the
// 甲午 day within one day of it, and the star the count starts from there.
struct StarSwitch
{
    int Day; // Modified Julian Day number
    int StartStar; // 0 一白水星 .. 8 九紫火星
};

// Given the solstice's Modified Julian Day number and the slot 1..4 (夏至 and 冬至 of the
// year before, 夏至 and 冬至 of this year), returns where the day star switches.
StarSwitch NineStarSwitch(int solsticeMjd, int slot);

// KyuseiDll: type 1 year, 2 month, 3 day; any other type is taken as the index. Reads the
// solar month and year branch of the last EtoDll call.
char *Kyusei(int type, int &starIndex);

} // namespace koyomi
