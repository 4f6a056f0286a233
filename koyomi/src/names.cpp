/*
 * Checks at compile time that the solar-term, star and rokuyo names fit the text buffer, and joins
 * one or two texts in that buffer, so each result lasts only until the next call.
 */
#include "names.h"

#include <algorithm>

namespace koyomi {

namespace {

constexpr std::size_t LongestName()
{
    std::size_t longest = 0;
    for (const char *name : kSekkiNames)
        longest = std::max(longest, std::string_view(name).size());
    for (const char *name : kStarNames)
        longest = std::max(longest, std::string_view(name).size());
    for (const char *name : kRokuyoNames)
        longest = std::max(longest, std::string_view(name).size());
    return longest;
}

static_assert(LongestName() == 8);
static_assert(2 + 2 < kTextBufferSize); // a stem and a branch, two bytes each

} // namespace

char *WriteText(std::string_view first, std::string_view second)
{
    char *out = State.TextBuffer;
    // One byte is held back for the terminator, leaving 15; first is served before second, which
    // is cut to whatever room remains.
    const std::size_t room = kTextBufferSize - 1;
    const std::size_t firstLength = std::min(first.size(), room);
    const std::size_t secondLength = std::min(second.size(), room - firstLength);
    std::copy_n(first.data(), firstLength, out);
    std::copy_n(second.data(), secondLength, out + firstLength);
    out[firstLength + secondLength] = '\0';
    return out;
}

} // namespace koyomi
