/* koyomi.h: the calendar library's whole interface.
 * Call SetdataDll first for each date; every other function works on the date and observer
 * it stored (one process-wide state, no handles). Pointers are places the caller owns. A
 * returned char * points into one static Shift-JIS buffer that the next text-returning call
 * overwrites: copy it at once. Nothing is validated and no error is reported beyond what
 * each function states; results for years outside 1901-2099 are not meaningful, but every
 * call returns promptly for any argument: a year or day beyond +-1,000,000 or a month
 * beyond +-10,000 is taken at that bound, and a non-finite position or hour makes the
 * searches fail (MoonDll 0, MoonageDll 99.0).
 * Hours are Japan Standard Time (UT + 9 h) counted from 0:00 of the current date. */
#ifndef KOYOMI_H
#define KOYOMI_H

#if defined(_WIN32)
#if defined(KOYOMI_BUILDING)
#define KOYOMI_EXPORT __declspec(dllexport)
#else
#define KOYOMI_EXPORT __declspec(dllimport)
#endif
#else
#define KOYOMI_EXPORT __attribute__((visibility("default")))
#endif

#if defined(_WIN32) && !defined(_WIN64)
#define KOYOMI_CALL __stdcall /* plus a .def file for undecorated names */
#else
#define KOYOMI_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Stores the observer (converted to the Tokyo datum) and the date; writes the solar month
 * in force at the end of the day; returns the weekday, 0 Sunday .. 6 Saturday. */
KOYOMI_EXPORT int KOYOMI_CALL SetdataDll(double latitude, double longitude, double height, int year,
                                         int month, int day, int *solarMonth);

/* Moon age in days (to a tenth, 99.0 when the search fails) at the given hour; phaseHour gets
 * the hour of a new or full moon on this day, 88.8 when it falls on another day, 80.0 when
 * the age is far from both. */
KOYOMI_EXPORT void KOYOMI_CALL MoonageDll(double hour, double *age, double *phaseHour);

/* type 1 moonrise, 2 moonset (angle: azimuth), 3 meridian passage after the last rise
 * (angle: altitude). Returns 1 when the search converged; otherwise the outputs repeat the
 * last successful search. */
KOYOMI_EXPORT char KOYOMI_CALL MoonDll(int type, double *hour, double *angle);

/* type 1 sunrise, 2 sunset, 3 meridian passage (angle: altitude), 4 dawn, 5 dusk
 * (angle: azimuth for all but 3). Other types write nothing. */
KOYOMI_EXPORT void KOYOMI_CALL SunDll(int type, double *hour, double *angle);

/* Sexagenary name of the year (type 1), solar month (2) or day (3): two characters,
 * stem then branch, with their indices. */
KOYOMI_EXPORT char *KOYOMI_CALL EtoDll(int type, int *stemIndex, int *branchIndex);

/* Nine-star name of the year (1), month (2) or day (3) with its index 0..8. Reads the solar
 * month and year branch of the last EtoDll call: call EtoDll for the same date first. */
KOYOMI_EXPORT char *KOYOMI_CALL KyuseiDll(int type, int *starIndex);

/* Lunisolar date: month 1..12 (negative for a leap month), day from 1, and the rokuyo index
 * 0..5 whose name is returned. */
KOYOMI_EXPORT char *KOYOMI_CALL RokuyoDll(int *lunarMonth, int *lunarDay, int *rokuyoIndex);

/* Solar term or seasonal day reached during the current date: index 0..27 (27 "none"),
 * the hour it is reached (99.9 or 88.8 when none) and the sun's longitude at the end of
 * the day (not reduced to 0..360). Returns the name. */
KOYOMI_EXPORT char *KOYOMI_CALL SekkiDll(int *termIndex, double *hour, double *sunLongitude);

/* Day of the month and hour of the current year's 立春 (type 1), 春分 (2) or 秋分 (3);
 * any other type returns 0 and leaves hour alone. */
KOYOMI_EXPORT int KOYOMI_CALL KisetuDll(int type, double *hour);

#ifdef __cplusplus
}
#endif

#endif
