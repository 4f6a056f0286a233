// The program's own settings file and default data file, found as the program finds them:
// a portable copy keeps Lorvane.INI beside the executables, an installed one keeps its
// files in the user's configuration and data folders.
#pragma once

#include <QString>

struct UserFiles
{
    QString Settings;
    QString DefaultDataFile; // when the settings name none
};

// programDir: the folder of the executables.
UserFiles FindUserFiles(const QString &programDir);
