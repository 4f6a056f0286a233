/* Another program using the installed almanac through pkg-config: 3 February 2025 is a
 * Monday, the 6th day of the 1st lunisolar month, 赤口 (rokuyo index 5). */
#include <koyomi.h>

#include <stdio.h>

int main(void)
{
    int solarMonth = 0, lunarMonth = 0, lunarDay = 0, rokuyo = -1;
    const int weekday = SetdataDll(35.68, 139.75, 0.0, 2025, 2, 3, &solarMonth);
    RokuyoDll(&lunarMonth, &lunarDay, &rokuyo);
    printf("%d %d %d %d\n", weekday, lunarMonth, lunarDay, rokuyo);
    return 0;
}
