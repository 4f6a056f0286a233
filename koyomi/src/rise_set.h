// rise_set.h: the moon's age at an hour (MoonageDll) and the rise, set and meridian times of
// moon (MoonDll) and sun (SunDll) for the observer of the current date. Hours are JST from
// 0:00 of the current date and may fall outside 0..24 when the nearest event belongs to a
// neighbouring day; angles are degrees, azimuth from north through east.
#pragma once

namespace koyomi {

// Given search time t in days from 0:00 JST, returns the local sidereal time in degrees.
double LocalSiderealTime(double t);

// Moon age at hour; phaseHour gets the hour of the new or full moon of this day, 88.8 when
// that phase is on another day, 80.0 when the age is far from both.
void MoonAge(double hour, double &age, double &phaseHour);

// type 1 rise, 2 set, 3 meridian passage; returns true when the search converged. On
// failure the outputs carry the last successful search's values.
bool MoonEvent(int type, double &hour, double &angle);

// type 1 sunrise, 2 sunset, 3 meridian passage, 4 dawn, 5 dusk; other types write nothing.
void SunEvent(int type, double &hour, double &angle);

} // namespace koyomi
