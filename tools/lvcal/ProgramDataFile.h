// The data file the program would open: the DataFile setting of its settings file, or the
// default beside the program. lvcal is installed beside the program.
#pragma once

#include <QString>

QString ProgramDataFile(const QString &programFolder);
