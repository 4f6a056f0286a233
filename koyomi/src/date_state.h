// date_state.h: the current date and observer, and the day counts every computation starts
// from.
#pragma once

namespace koyomi {

struct DayCounts
{
    double DayCount; // days since JD 2442412.5 (1975 January 0.0 UT) of 0:00 JST
    double DayCount1900; // days since JD 2415020.0 (1899 December 31 12:00 UT), same instant
};

// Given a civil year, month and day (not validated: a day past the month's end counts on),
// returns both counts of 0:00 JST of that date. Every fourth year is a leap year, 1900 and
// 2100 included, so the counts follow the Gregorian calendar from 1900-03-01 to 2100-02-28.
DayCounts DateToDayCount(int year, int month, int day);

// The integer day of a day count: the fraction dropped toward zero, so 1974-12-31 and
// 1975-01-01 both give 0 (the lunisolar tables patch the one year where that matters).
int DayNumber(double c);

// The Modified Julian Day number of the date whose 0:00 JST has day count c.
int ModifiedJulianDay(double c);

// Given a day count c of a day of State.Year, returns the solar month 1..12 in force at the
// end of that day (month 1 runs from 立春 at 315 degrees to 啓蟄 at 345 degrees) and leaves
// the reduced end-of-day sun longitude in State.EndOfDaySunLongitude. Plain time argument.
int SolarMonthNumber(double c);

// A year, month or day beyond these is taken at the bound: the day counts then stay within
// ±500 million days (the month enters the count squared, through the leap-day terms).
constexpr int kYearBound = 1'000'000;
constexpr int kMonthBound = 10'000;
constexpr int kDayBound = 1'000'000;

// Stores the observer (world datum in, Tokyo datum kept) and the date, writes the solar
// month and returns the weekday, 0 Sunday .. 6 Saturday.
int SetData(double latitude, double longitude, double height, int year, int month, int day,
            int &solarMonth);

} // namespace koyomi
