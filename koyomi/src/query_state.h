// query_state.h: the library's one process-wide record. SetdataDll fills the date and the
// observer; every other call reads them and leaves its intermediate results here, where
// later calls may pick them up (the solar month of the last EtoDll, the last moonrise…).
#pragma once

#include <cstddef>

namespace koyomi {

constexpr std::size_t kPrincipalTermCount = 17;
constexpr std::size_t kNewMoonSlots = 20;
// The longest text is "一白水星": 8 bytes and the terminator.
constexpr std::size_t kTextBufferSize = 16;

struct QueryState
{
    // Observer, already on the Tokyo datum.
    double ObserverLatitude; // degrees
    double ObserverLongitude; // degrees, east positive
    double ObserverHeight; // metres

    // The current civil date, exactly as passed.
    int Year;
    int Month;
    int Day;
    double DayCount; // days since JD 2442412.5 of 0:00 JST of the date
    double DayCount1900; // days since JD 2415020.0 of the same instant

    // Last SunPosition and MoonPosition; longitudes as the series return them unless a
    // caller stored a reduced value back.
    double SunLongitude; // degrees
    double SunLogDistance; // log10 of the distance in AU
    double SunDistance; // AU
    double MoonLongitude; // degrees
    double MoonLatitude; // degrees
    double MoonParallax; // degrees
    double MoonArgumentA; // degrees
    double MoonArgumentB; // degrees

    double SearchTime; // days from 0:00 JST while searching; hours after a rise/set success
    double MoonAge; // days, or 99.0

    // SolarMonthNumber and EtoDll.
    double EndOfDaySunLongitude; // reduced, at 24:00 JST
    int SolarMonth;
    int YearBranch;

    // Lunisolar tables: partly rewritten by each RokuyoDll, never cleared.
    int PrincipalTermDays[kPrincipalTermCount];
    int NewMoonDays[kNewMoonSlots];
    int LunarMonthNumbers[kNewMoonSlots];

    // TermOfDay.
    int TermIndex;
    double TermHour;
    double TermEndLongitude; // unreduced

    // TermDayInMonth.
    double TermDayHour;
    double TermDayCount;

    // Rise, set and transit.
    double EventHour;
    double EventAzimuth;
    double EventAltitude;
    double MoonRiseHour; // the search time the last MoonDll type 1 ended with

    char TextBuffer[kTextBufferSize];
};

// Zero at load, like the rest of static storage.
extern QueryState State;

} // namespace koyomi
