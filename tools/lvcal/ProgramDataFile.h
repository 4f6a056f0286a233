// The data file the program would open: the DataFile setting of its settings file, or the
// default in its folder for the user's files. lvcal is installed beside the program, so the
// program's copy beside lvcal decides between a portable copy and the user's XDG folders.
#pragma once

#include <QString>

QString ProgramDataFile(const QString &programFolder);
