// The name of a file kept beside another one before it is replaced.
#pragma once

#include <QString>

// NAME.yyyyMMdd-HHmmss.bak beside the file, with -2, -3... before ".bak" when that name is
// taken already, so that no earlier kept file is ever written over.
QString UnusedBackupPath(const QString &path);
