/* c_boundary.h: what the C test program reads through koyomi.h, for the C++ test to check. */
#ifndef C_BOUNDARY_H
#define C_BOUNDARY_H

#ifdef __cplusplus
extern "C" {
#endif

struct CAlmanac
{
    int Weekday;
    int SolarMonth;
    int LunarMonth;
    int LunarDay;
    int RokuyoIndex;
    char Rokuyo[16];
    int Stem;
    int Branch;
    char Eto[16];
    int Star;
    char Kyusei[16];
    int TermIndex;
    double TermHour;
    double SunLongitude;
    char Sekki[16];
    int KisetuDay;
    double KisetuHour;
    double MoonAge;
    double PhaseHour;
    char MoonConverged;
    double MoonriseHour;
    double MoonriseAzimuth;
    double SunriseHour;
    double SunriseAzimuth;
};

/* Calls all nine exports for the date, from C, copying each text at once. */
void ReadAlmanacFromC(int year, int month, int day, struct CAlmanac *out);

#ifdef __cplusplus
}
#endif

#endif
