/*
 * Packs a key into 64 bits: the value in bits 0 to 57, the length from bit 58, and bit 63 set when
 * the key has a "/".
 */
#include "PackedKey.h"

namespace {

constexpr qsizetype kMaxDigits = 17; // 10^17 < 2^58
constexpr qsizetype kMaxSlashed = 16; // 11^16 < 2^58
constexpr quint64 kSlashedKind = quint64(1) << 63;

} // namespace

std::optional<quint64> PackKey(QStringView key)
{
    if (key.size() > kMaxDigits)
        return std::nullopt;
    quint64 decimal = 0;
    quint64 base11 = 0; // "/" is the eleventh digit
    bool slashed = false;
    for (const QChar ch : key) {
        const char16_t c = ch.unicode();
        quint64 digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c == u'/')
            digit = 10, slashed = true;
        else
            return std::nullopt;
        // Both values grow together because a "/" may come last; "0/5" gives 10 * 11 + 5 = 115 in
        // base 11, and its decimal value is dropped.
        decimal = decimal * 10 + digit;
        base11 = base11 * 11 + digit;
    }
    if (!slashed)
        return PackDigits(decimal, int(key.size()));
    if (key.size() > kMaxSlashed)
        return std::nullopt;
    return kSlashedKind | (quint64(key.size()) << 58) | base11;
}
