// interface.cpp: the library's one C boundary. Each export unpacks its arguments and hands
// them to the C++ modules; no C++ type and no allocation crosses it.
#include "koyomi.h"

#include "date_state.h"
#include "lunisolar.h"
#include "rise_set.h"
#include "sexagenary.h"
#include "solar_terms.h"

extern "C" {

// Here and in the exports below, each pointer is turned into a reference before the module is
// called. Every place must therefore exist, even one that the chosen type leaves unwritten, such
// as the hour of KisetuDll for an unknown type.
KOYOMI_EXPORT int KOYOMI_CALL SetdataDll(double latitude, double longitude, double height, int year,
                                         int month, int day, int *solarMonth)
{
    // For 1975-01-01 the day count is 0.625, the Modified Julian Day 42413, and (42413 + 3) % 7
    // gives 3, a Wednesday.
    return koyomi::SetData(latitude, longitude, height, year, month, day, *solarMonth);
}

KOYOMI_EXPORT void KOYOMI_CALL MoonageDll(double hour, double *age, double *phaseHour)
{
    koyomi::MoonAge(hour, *age, *phaseHour);
}

KOYOMI_EXPORT char KOYOMI_CALL MoonDll(int type, double *hour, double *angle)
{
    // The result is the number 1 or 0, not the character of that digit.
    return koyomi::MoonEvent(type, *hour, *angle) ? 1 : 0;
}

KOYOMI_EXPORT void KOYOMI_CALL SunDll(int type, double *hour, double *angle)
{
    koyomi::SunEvent(type, *hour, *angle);
}

KOYOMI_EXPORT char *KOYOMI_CALL EtoDll(int type, int *stemIndex, int *branchIndex)
{
    return koyomi::Eto(type, *stemIndex, *branchIndex);
}

KOYOMI_EXPORT char *KOYOMI_CALL KyuseiDll(int type, int *starIndex)
{
    // Since EtoDll has to run first, its name must be copied before this call puts another text in
    // the shared buffer.
    return koyomi::Kyusei(type, *starIndex);
}

KOYOMI_EXPORT char *KOYOMI_CALL RokuyoDll(int *lunarMonth, int *lunarDay, int *rokuyoIndex)
{
    return koyomi::Rokuyo(*lunarMonth, *lunarDay, *rokuyoIndex);
}

KOYOMI_EXPORT char *KOYOMI_CALL SekkiDll(int *termIndex, double *hour, double *sunLongitude)
{
    return koyomi::Sekki(*termIndex, *hour, *sunLongitude);
}

KOYOMI_EXPORT int KOYOMI_CALL KisetuDll(int type, double *hour)
{
    return koyomi::Kisetu(type, *hour);
}

} // extern "C"
