// Line keys as integers: the data file's keys are digits ("0120240305") and the calendar
// information file's are digits and "/" ("2024/03/05"), so a key compares and hashes as
// one number instead of a string held inside its line.
#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// The key as one number, different for every key it accepts: up to 17 decimal digits, or
// up to 16 characters of digits and "/". Length and alphabet are part of the number, so
// "5", "05" and "0/5" differ. Nothing for any other key.
std::optional<quint64> PackKey(QStringView key);

// PackKey of `number` written with exactly `digits` decimal digits (leading zeros), for
// callers that hold the parts of a key as numbers. number < 10^digits, digits <= 17.
constexpr quint64 PackDigits(quint64 number, int digits)
{
    return (quint64(digits) << 58) | number;
}
