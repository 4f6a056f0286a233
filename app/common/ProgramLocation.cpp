/*
 * Works out the paths of the program, its library folder and the user's files. Find looks for a
 * settings file beside the executable and builds either a portable or an installed location. From
 * then on, whether ConfigDir is empty steers UserDir, SettingsPath and MakeUserDirs. Only
 * MakeUserDirs changes the disk; the path methods return folders that may not exist yet.
 */
#include "ProgramLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString kFolderName = u"Lorvane"_s;
const QString kSettingsName = u"Lorvane.INI"_s;

// The program's path with its extension replaced, as the portable settings file is named.
QString BesideProgram(const QString &programPath, const QString &extension)
{
    const QFileInfo info(programPath);
    // Only the last suffix is replaced: app.v2.exe gives app.v2.INI, and a name without a suffix
    // just gains one.
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + extension);
}

} // namespace

// ConfigDir and DataDir stay empty here, which is what makes the location portable; Installed
// fills them in afterwards.
ProgramLocation::ProgramLocation(const QString &programPath, const QString &libraryDir)
    : Path(QFileInfo(programPath).absoluteFilePath())
    , Library(libraryDir)
{ }

ProgramLocation ProgramLocation::Installed(const QString &programPath, const QString &configDir,
                                           const QString &dataDir)
{
    ProgramLocation location(programPath);
    // Must not be empty: IsPortable looks at ConfigDir alone, so the result would count as
    // portable.
    location.ConfigDir = QDir::cleanPath(configDir);
    location.DataDir = QDir::cleanPath(dataDir);
    return location;
}

ProgramLocation ProgramLocation::FromApplication()
{
    return Find(QCoreApplication::applicationFilePath());
}

ProgramLocation ProgramLocation::Find(const QString &program)
{
    if (QFileInfo::exists(BesideProgram(program, u".INI"_s)))
        return ProgramLocation(program);
    // The generic folders plus our own name, whatever the application name is set to.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return Installed(program, QDir(config).filePath(kFolderName), QDir(data).filePath(kFolderName));
}

QString ProgramLocation::ProgramDir() const
{
    return QFileInfo(Path).absolutePath();
}

QString ProgramLocation::LibraryDir() const
{
    return Library.isEmpty() ? ProgramDir() : Library;
}

QString ProgramLocation::UserDir() const
{
    return IsPortable() ? ProgramDir() : DataDir;
}

QString ProgramLocation::SettingsPath() const
{
    return IsPortable() ? BesideProgram(Path, u".INI"_s) : QDir(ConfigDir).filePath(kSettingsName);
}

bool ProgramLocation::MakeUserDirs() const
{
    // Notes are private: our own folders are the user's alone, as the XDG base folders are.
    const auto make = [](const QString &folder) {
        const QFileInfo info(folder);
        // An existing folder keeps its permissions. For a new one, mkpath makes the parents with
        // default permissions, and mkdir, which makes a single level, gives the last folder its
        // owner-only ones.
        return info.isDir()
            || (QDir().mkpath(info.absolutePath())
                && QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    return IsPortable() || (make(ConfigDir) && make(DataDir));
}
