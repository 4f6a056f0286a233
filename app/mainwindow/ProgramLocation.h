// Where the program lives: every path the program derives (settings, data and memo
// defaults, help) starts here, so the window runs on any folder given to it.
#pragma once

#include <QString>

class ProgramLocation
{
public:
    // programPath: the program file; libraryDir: the folder koyomi is loaded from first
    // (empty means the program's folder).
    explicit ProgramLocation(const QString &programPath, const QString &libraryDir = {});

    // The running executable.
    static ProgramLocation FromApplication();

    const QString &ProgramPath() const { return Path; }
    // Folder of the program file, without a trailing separator.
    QString ProgramDir() const;
    QString LibraryDir() const;
    // The program's path with its extension replaced ("Lorvane.INI").
    QString WithExtension(const QString &extension) const;
    QString SettingsPath() const { return WithExtension(QStringLiteral(".INI")); }
    // A file in the program's folder.
    QString InProgramDir(const QString &name) const;

private:
    QString Path;
    QString Library;
};
