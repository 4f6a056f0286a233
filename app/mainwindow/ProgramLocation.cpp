/*
 * Turns one absolute program path into the folder and file paths derived from it; the constructor
 * makes the path absolute, so later changes of the working directory do not matter.
 */
#include "ProgramLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ProgramLocation::ProgramLocation(const QString &programPath, const QString &libraryDir)
    : Path(QFileInfo(programPath).absoluteFilePath())
    , Library(libraryDir)
{ }

ProgramLocation ProgramLocation::FromApplication()
{
    return ProgramLocation(QCoreApplication::applicationFilePath());
}

QString ProgramLocation::ProgramDir() const
{
    return QFileInfo(Path).absolutePath();
}

QString ProgramLocation::LibraryDir() const
{
    return Library.isEmpty() ? ProgramDir() : Library;
}

QString ProgramLocation::WithExtension(const QString &extension) const
{
    const QFileInfo info(Path);
    // completeBaseName() drops the last suffix only: "a.b.exe" with ".INI" gives "a.b.INI".
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + extension);
}

QString ProgramLocation::InProgramDir(const QString &name) const
{
    return QDir(ProgramDir()).filePath(name);
}
