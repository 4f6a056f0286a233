/*
 * Turns typed text into a date in two layers. ParseDateInput cuts the text at each "/", lets the
 * number of parts and the size of the first decide what each part means, and leaves the check of
 * the finished date to EncodeDate. IntOrDefault reads each part and never fails: unreadable text
 * becomes the fallback its caller chose.
 */
#include "DateInput.h"

#include <QStringList>

#include <limits>

namespace {

// The value of an ASCII digit in the base, or -1.
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

int IntOrDefault(const QString &text, int fallback)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    int base = 10;
    if (at < text.size() && text[at] == u'$') {
        base = 16;
        ++at;
    } else if (at + 1 < text.size() && text[at] == u'0'
               && (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        base = 16;
        at += 2;
    }
    // Nothing is left for empty text, a lone sign or a bare "$" or "0x".
    if (at >= text.size())
        return fallback;
    long long value = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0)
            return fallback;
        value = value * base + digit;
        // One past the int maximum is let through so that "-2147483648" survives until the sign is
        // applied; stopping here also keeps long digit strings from overflowing value.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return fallback;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(value);
}

std::optional<TDateTime> ParseDateInput(const QString &text, int selectedYear, int selectedMonth,
                                        int selectedDay)
{
    // Empty parts are kept, so "5/" has two parts and means 1 May.
    const QStringList parts = text.split(u'/');
    int year = selectedYear;
    int month = selectedMonth;
    int day = selectedDay;
    switch (parts.size()) {
    case 1: {
        const int n = IntOrDefault(parts[0], 0);
        if (n <= 12)
            month = n;
        else
            year = n;
        break;
    }
    case 2: {
        const int a = IntOrDefault(parts[0], 0);
        const int b = IntOrDefault(parts[1], 1);
        if (a <= 12) {
            month = a;
            day = b;
        } else {
            year = a;
            month = b;
        }
        break;
    }
    case 3:
        year = IntOrDefault(parts[0], 0);
        month = IntOrDefault(parts[1], 1);
        day = IntOrDefault(parts[2], 1);
        break;
    default:
        // More than two "/" make no date.
        return std::nullopt;
    }
    // Runs after the switch, so it covers every form: "12" is still December, but "13" is 1913 and
    // "99/3" is March 1999.
    if (year < 100)
        year += 1900;
    // A kept day may not fit the new month: "2" typed with the 31st selected asks for 31 February.
    return EncodeDate(year, month, day);
}
