/*
 * Converts the library's Shift-JIS texts to UTF-8 strings through iconv and throws when the
 * converter is missing or the bytes are invalid.
 */
#include "koyomi_test_support.h"

#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace koyomi_test {

std::string Utf8(const char *sjis)
{
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no CP932 converter");
    std::string input(sjis);
    // A CP932 character takes at most three bytes in UTF-8, even one stored in a single byte, so
    // three per input byte suffice.
    std::string output(input.size() * 3 + 1, '\0');
    char *in = input.data();
    char *out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        throw std::runtime_error("not Shift-JIS: " + input);
    output.resize(output.size() - outLeft);
    return output;
}

} // namespace koyomi_test
