/* Compiled as C, so that koyomi.h can never grow C++ by accident. */
#include "c_boundary.h"

#include "koyomi.h"

#include <string.h>

/* The target must hold 16 bytes. strncpy writes no terminator when the source has 15 or more
   characters, so the last byte is set by hand. */
static void CopyText(char *to, const char *from)
{
    strncpy(to, from, 15);
    to[15] = '\0';
}

void ReadAlmanacFromC(int year, int month, int day, struct CAlmanac *out)
{
    /* Clearing first means a field that an export leaves unwritten reads as zero. */
    memset(out, 0, sizeof *out);
    /* SetdataDll must come first, because the calls after it take no date. */
    out->Weekday = SetdataDll(35.68, 139.75, 0.0, year, month, day, &out->SolarMonth);
    CopyText(out->Rokuyo, RokuyoDll(&out->LunarMonth, &out->LunarDay, &out->RokuyoIndex));
    CopyText(out->Eto, EtoDll(3, &out->Stem, &out->Branch));
    CopyText(out->Kyusei, KyuseiDll(3, &out->Star));
    CopyText(out->Sekki, SekkiDll(&out->TermIndex, &out->TermHour, &out->SunLongitude));
    out->KisetuDay = KisetuDll(1, &out->KisetuHour);
    MoonageDll(12.0, &out->MoonAge, &out->PhaseHour);
    out->MoonConverged = MoonDll(1, &out->MoonriseHour, &out->MoonriseAzimuth);
    SunDll(1, &out->SunriseHour, &out->SunriseAzimuth);
}
