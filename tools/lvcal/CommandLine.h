// What every mode of lvcal shares: output, argument errors, the date forms and the programs
// that run some of the modes.
#pragma once

#include "Koyomi.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

void Write(const QByteArray &bytes, FILE *stream = stdout);

// "lvcal: <message>" on standard error, without the hint to --help.
void WriteError(const QString &message);

// Reports an argument error with the hint to --help; returns kExitUsage.
int UsageError(const QString &message);

// "2025-02-06" (exactly that form), nullopt for any other text or a date that does not exist.
std::optional<QDate> ParseDay(const QString &text);

// The two arguments FROM and TO (YYYY-MM-DD, FROM not after TO) of the range option
// `option` ("--tsv"); nullopt after a usage error has been reported.
struct DayRange
{
    QDate From;
    QDate To;
};
std::optional<DayRange> ParseDayRange(const QStringList &args, const QString &option);

// "2025-02": the month's first day.
std::optional<QDate> ParseMonth(const QString &text);

// Says on standard error why the almanac columns stay empty, when the library is missing.
void ReportLibraryError(const KoyomiUnit &koyomi);

// Runs lvcal's helper program `name` (found beside lvcal, or in the folder of helper programs
// of an installed lvcal) on lvcal's own arguments, its output and messages going straight to
// ours; returns its exit code. `task` says what it does, for the message when it cannot run:
// "PDF を書き出す".
int RunHelperProgram(const QString &name, const QString &task);
