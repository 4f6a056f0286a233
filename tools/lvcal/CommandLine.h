// What every mode of lvcal shares: output, argument errors and the date forms.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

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

// "2025-02": the month's first day.
std::optional<QDate> ParseMonth(const QString &text);
