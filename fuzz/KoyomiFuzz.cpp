// The calendar library's exports, as another program may call them: any arguments return
// promptly and stay inside the caller's places and the library's text buffer.
#include "FuzzSupport.h"

#include "koyomi.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Any bit pattern, NaN and infinities included.
double ConsumeDouble(FuzzedDataProvider &input)
{
    // Once the input has run out this yields 0 and so the value 0.0, while the
    // ConsumeIntegral<int> calls below yield INT_MIN.
    const uint64_t bits = input.ConsumeIntegral<uint64_t>();
    double value = 0;
    // Copying the bytes is the defined way to reinterpret them; reading the integer through a
    // double pointer would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void CheckText(const char *text)
{
    // A null return passes; only a text that is returned has to end within the limit.
    if (text)
        FuzzCheck(std::strlen(text) < 4096, "a returned text is terminated");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const double latitude = ConsumeDouble(input);
    const double longitude = ConsumeDouble(input);
    const double height = ConsumeDouble(input);
    const int year = input.ConsumeIntegral<int>();
    const int month = input.ConsumeIntegral<int>();
    const int day = input.ConsumeIntegral<int>();
    int solarMonth = 0;
    // Comes before the loop because the library's state outlives one input: without it the calls
    // below would work on the date and observer of the previous run.
    SetdataDll(latitude, longitude, height, year, month, day, &solarMonth);

    // Every pass takes at least one byte for the type, so the loop ends.
    while (input.remaining_bytes() > 0) {
        const int type = input.ConsumeIntegral<int>();
        double hour = ConsumeDouble(input);
        double angle = 0;
        double other = 0;
        int a = 0;
        int b = 0;
        int c = 0;
        // The input picks the order too, so KyuseiDll may run with no EtoDll before it for this
        // date.
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            MoonageDll(hour, &angle, &other);
            break;
        case 1:
            MoonDll(type, &hour, &angle);
            break;
        case 2:
            SunDll(type, &hour, &angle);
            break;
        case 3:
            CheckText(EtoDll(type, &a, &b));
            break;
        case 4:
            CheckText(KyuseiDll(type, &a));
            break;
        case 5:
            CheckText(RokuyoDll(&a, &b, &c));
            break;
        case 6:
            CheckText(SekkiDll(&a, &hour, &angle));
            break;
        // Reached only by 7, the top of the range drawn above.
        default:
            KisetuDll(type, &hour);
            break;
        }
    }
    return 0;
}
