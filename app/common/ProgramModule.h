// The program's own modules: shared libraries that hold what only some commands need
// (sound, printing, iCalendar), so that their libraries load at the first use and not
// at every start.
#pragma once

#include <QFunctionPointer>
#include <QString>

// Loads the module (a name such as "lorvane-print") from the program's folder (build tree,
// portable copy), else from the module folder of the installation the program belongs to,
// and resolves its entry point. The module stays loaded for the rest of the run. Null when
// it cannot be found, loaded or resolved; the reason goes to the log.
QFunctionPointer ProgramModuleEntry(const QString &module, const char *entry);

// The same, telling the user at once when the module is missing: `use` names what needed
// it, as in "印刷に必要な lorvane-print を読み込めません".
QFunctionPointer ProgramModuleEntryOrError(const QString &module, const char *entry,
                                           const QString &use);

// That message, for callers that tell the user in their own way.
QString ProgramModuleMissingText(const QString &use, const QString &module);
