// The date input box and the date-time parser: any text gives a real date or none.
#include "DateInput.h"
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int year = input.ConsumeIntegralInRange(1, 9999);
    const int month = input.ConsumeIntegralInRange(1, 12);
    // Stopping at 28 keeps the reference date real in every month, February included, so a wrong
    // result can only come from the parser.
    const int day = input.ConsumeIntegralInRange(1, 28);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));

    if (const auto typed = ParseDateInput(text, year, month, day))
        FuzzCheck(DateTimeToDate(*typed).isValid(), "the date input gives a real date");
    // The number is dropped, as are the two formatted texts below: these calls only have to return
    // for whatever text or date they are given.
    IntOrDefault(text, -1);
    if (const auto parsed = ParseDateTime(text, year)) {
        FuzzCheck(DateTimeToDate(*parsed).isValid(), "the parser gives a real date");
        FormatShortDate(*parsed);
        FormatLongTime(*parsed);
    }
    return 0;
}
