// Where the program and the user's files live. An installed program keeps the user's files in
// the XDG folders: the settings in $XDG_CONFIG_HOME/Lorvane, the data file, memo files and
// everything named relative to them in $XDG_DATA_HOME/Lorvane. A portable copy, recognised by
// a settings file beside the executable, keeps them all in the program's folder, as every
// earlier version did. Neither form moves the other's files.
#pragma once

#include <QString>

class ProgramLocation
{
public:
    // A portable program at programPath; libraryDir: the folder koyomi is loaded from first
    // (empty means the program's folder).
    explicit ProgramLocation(const QString &programPath, const QString &libraryDir = {});
    // An installed program: the settings file in configDir, the other user files in dataDir.
    static ProgramLocation Installed(const QString &programPath, const QString &configDir,
                                     const QString &dataDir);
    // The program at programPath: portable when its settings file is beside it, otherwise
    // installed with the user's XDG folders.
    static ProgramLocation Find(const QString &programPath);
    // The running executable, as Find decides.
    static ProgramLocation FromApplication();

    const QString &ProgramPath() const { return Path; }
    // Folder of the program file, without a trailing separator: only read from.
    QString ProgramDir() const;
    QString LibraryDir() const;
    bool IsPortable() const { return ConfigDir.isEmpty(); }
    // Folder of the user's files (data, memos, colour sets; relative paths start here).
    QString UserDir() const;
    // "Lorvane.INI" in the settings folder; beside the program, it takes the program's name.
    QString SettingsPath() const;
    // Creates the settings and user folders of an installed program; false when one of them
    // cannot be made.
    bool MakeUserDirs() const;

private:
    QString Path;
    QString Library;
    QString ConfigDir; // empty when portable
    QString DataDir;
};
