#include "ProgramModule.h"

#include "Userfunc.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcModule, "lorvane.module")

} // namespace

QFunctionPointer ProgramModuleEntry(const QString &module, const char *entry)
{
    // Beside the program first, so that a build tree or a portable copy never picks up an
    // installed module of another version; no search by the system, which knows no
    // private folder.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList candidates
        = { programFolder.filePath(module),
            programFolder.filePath(QStringLiteral(LV_MODULEDIR_FROM_BINDIR "/") + module) };
    QStringList reasons;
    for (const QString &path : candidates) {
        // The QLibrary object may go: without unload() the module stays mapped.
        QLibrary library(path);
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        if (const QFunctionPointer function = library.resolve(entry))
            return function;
        reasons << library.errorString();
        break;
    }
    qCWarning(lcModule).noquote() << module << "not loaded:" << reasons.join(u"; "_s);
    return nullptr;
}

QFunctionPointer ProgramModuleEntryOrError(const QString &module, const char *entry,
                                           const QString &use)
{
    const QFunctionPointer function = ProgramModuleEntry(module, entry);
    if (function == nullptr)
        ShowErrorMessage(ProgramModuleMissingText(use, module));
    return function;
}

QString ProgramModuleMissingText(const QString &use, const QString &module)
{
    return u"%1に必要な %2 を読み込めません"_s.arg(use, module);
}
