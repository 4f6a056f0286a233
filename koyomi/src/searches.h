// searches.h: the moon-phase searches built on the series. Each step turns the remaining
// elongation error into days with kDaysPerElongationDegree and stops after ten steps at most.
#pragma once

namespace koyomi {

// 1 / 12.1908: days per degree of the moon's mean motion relative to the sun.
constexpr double kDaysPerElongationDegree = 0.08202907110279883;

// Given the day count x of 0:00 JST of a day, returns the time in days from x of the new
// moon nearest to noon of that day; 0..1 means the new moon falls on that day. The last
// correction is not applied, and after ten steps the tenth estimate is returned.
double NewMoonOffset(double x);

// Given an hour 0..24 of the day whose 0:00 JST has day count c, returns the moon's age in
// days to the nearest tenth, or 99.0 when ten steps were used. Also stored in State.MoonAge.
double MoonAgeAtHour(double hour, double c);

// Given a target elongation, 0 (new moon) or 180 (full moon), returns the time in days from
// 0:00 JST of the current date of the nearest such phase (also left in State.SearchTime).
double PhaseOffset(double target);

} // namespace koyomi
