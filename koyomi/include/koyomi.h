/* koyomi.h: the calendar library's whole interface.
 * Call SetdataDll first for each date; every other function works on the date and observer
 * it stored (one process-wide state, no handles). Pointers are places the caller owns. A
 * returned char * points into one static Shift-JIS buffer that the next text-returning call
 * overwrites: copy it at once. Nothing is validated and no error is reported. */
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
KOYOMI_EXPORT int KOYOMI_CALL SetdataDll(double latitude, double longitude, double height,
                                         int year, int month, int day, int *solarMonth);

#ifdef __cplusplus
}
#endif

#endif
