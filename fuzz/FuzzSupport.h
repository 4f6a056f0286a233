// What the fuzz targets share: a quiet message sink, a scratch file, and the check that
// stops the run on a broken property.
#pragma once

#include <QByteArray>
#include <QString>

// Once per process: an offscreen QGuiApplication (fonts and settings need one) and a sink
// that answers every message box with "no".
void InitFuzzEnvironment();

// A file in a private folder of the process, holding exactly these bytes; the same path
// on every call of the same name.
QString WriteScratchFile(const QString &name, const QByteArray &bytes);

// Aborts with the message when the property does not hold, so libFuzzer keeps the input.
void FuzzCheck(bool holds, const char *property);
