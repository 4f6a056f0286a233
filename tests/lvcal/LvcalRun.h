// Runs the built lvcal, which sits beside the test binary, and keeps what it printed.
#pragma once

#include <QString>
#include <QStringList>

class TestFolder;

struct LvcalRun
{
    int exitCode = -1; // -1 also when it crashed or did not finish
    QString out;
    QString err;
};

// program: another copy of lvcal; timeZone: TZ for the run. Empty means the default.
LvcalRun Lvcal(const QStringList &args, const QString &program = {}, const QString &timeZone = {});

// A copy of lvcal in the folder, standing for the program's folder; empty when it could not
// be copied.
QString CopyLvcal(const TestFolder &folder);

// Output lines without the empty one after the last line break.
QStringList Lines(const QString &text);
