// solar_terms.h: the 24 solar terms and the seasonal days (SekkiDll), and the day-by-day
// search for a term's day in a month (KisetuDll, and the nine stars' solstices).
#pragma once

namespace koyomi {

struct TermOfDayResult
{
    int Index; // into kSekkiNames; kNoTermIndex when none
    double Hour; // JST hour of the crossing, 88.8 or 99.9 when none
    double EndOfDayLongitude; // degrees, unreduced
};

// The term index of a whole degree of sun longitude, or -1 when no term or seasonal day has
// that degree. 0 and 360 are both 春分.
int TermIndexOfDegree(int degree);

// Given the day count c of 0:00 JST of a day, returns the term or seasonal day whose
// degree the sun reaches during that day (longitudes at the two midnights in dynamical
// time): the hour by linear interpolation; 88.8 when no whole degree is crossed; 99.9 when
// the degree crossed belongs to no term. Also left in State.
TermOfDayResult TermOfDay(double c);

struct TermDay
{
    int DayOfMonth; // may pass the month's end for late start days
    double Hour; // JST hour of the crossing on that day
    double DayCount; // day count of 0:00 JST of that day
};

// Given a start date and a target longitude, steps midnight by midnight from 0:00 JST of
// the start date (dynamical time, longitude unreduced so that 360 is reached) to the first
// midnight at or past the target; returns the day that ends there. Every target used is
// reached within days; the search gives up after 400 midnights (a date far outside the
// library's years), with what it reached. Leaves the hour and day count in State.
TermDay TermDayInMonth(int year, int month, int day, double target);

// The searches that depend on the year alone, cached per year.
enum class TermSearch {
    SpringStart, // 立春: February 1, 315
    SpringEquinox, // 春分: March 18, 360
    AutumnEquinox, // 秋分: September 20, 180
    SummerSolstice, // 夏至: June 20, 90
    WinterSolstice, // 冬至: December 21, 270
};
constexpr int kTermSearchCount = 5;

TermDay FindTermDay(int year, TermSearch search);

// KisetuDll: type 1 立春, 2 春分, 3 秋分 of the current year; writes the hour and returns the
// day of the month. Any other type returns 0 and leaves hour alone.
int Kisetu(int type, double &hour);

// SekkiDll: the term of the current date; returns its name in the text buffer.
char *Sekki(int &termIndex, double &hour, double &sunLongitude);

} // namespace koyomi
