// Where the user's files go: the XDG folders for an installed program, its own folder for a
// portable copy.
#include "ProgramLocation.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Points one environment variable elsewhere for the life of a test.
class ScopedVariable
{
public:
    // The old value is read in the initializers, before the body overwrites it. Only the pointer
    // to the name is stored, so the name must outlive the object; a string literal does.
    ScopedVariable(const char *name, const QString &value)
        : Name(name)
        , Old(qgetenv(name))
        , WasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~ScopedVariable()
    {
        // qgetenv returns an empty array for an unset variable as well as for an empty one, so
        // WasSet decides whether to restore or remove it. The environment is shared by the whole
        // process, and a leftover value would reach later tests.
        if (WasSet)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }

private:
    const char *Name;
    QByteArray Old;
    bool WasSet;
};

} // namespace

// The test program has no settings file beside it, so it counts as installed.
TEST(ProgramLocation, InstalledUsesTheXdgFoldersAndMakesThemPrivate)
{
    // Declared first and so destroyed last: the folder still exists while the variables point into
    // it.
    TestFolder home;
    const ScopedVariable config("XDG_CONFIG_HOME", home.FilePath(u"config"_s));
    const ScopedVariable data("XDG_DATA_HOME", home.FilePath(u"share"_s));

    // Must come after both variables are set, because the paths are taken from them.
    const ProgramLocation location = ProgramLocation::FromApplication();
    EXPECT_FALSE(location.IsPortable());
    EXPECT_EQ(location.SettingsPath(), home.FilePath(u"config/Lorvane/Lorvane.INI"_s));
    EXPECT_EQ(location.UserDir(), home.FilePath(u"share/Lorvane"_s));
    EXPECT_EQ(location.ProgramDir(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(location.LibraryDir(), QCoreApplication::applicationDirPath());

    ASSERT_TRUE(location.MakeUserDirs());
    for (const QString &folder : { home.FilePath(u"config/Lorvane"_s), location.UserDir() }) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir()) << folder.toStdString();
        // Neither the group nor other users may read the folders.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
            << folder.toStdString();
    }
    EXPECT_TRUE(location.MakeUserDirs()) << "existing folders are fine";
}

TEST(ProgramLocation, PortableKeepsEverythingBesideTheProgram)
{
    // Constructing from a program path alone gives a portable location. The path need not exist,
    // since nothing is created there.
    const ProgramLocation location(u"/opt/lorvane/Lorvane"_s);
    EXPECT_TRUE(location.IsPortable());
    EXPECT_EQ(location.SettingsPath(), u"/opt/lorvane/Lorvane.INI"_s);
    EXPECT_EQ(location.UserDir(), u"/opt/lorvane"_s);
    EXPECT_TRUE(location.MakeUserDirs()) << "a portable copy creates nothing";
}

TEST(ProgramLocation, FolderThatCannotBeMadeIsReported)
{
    TestFolder home;
    // A plain file takes the name of the parent folder, so config/Lorvane cannot be created
    // beneath it. One folder failing is enough for false, even though nothing blocks the data
    // folder.
    home.Write(u"config"_s, "a file where the folder should be");
    const ProgramLocation location = ProgramLocation::Installed(
        u"/usr/bin/Lorvane"_s, home.FilePath(u"config/Lorvane"_s), home.FilePath(u"data"_s));
    EXPECT_FALSE(location.MakeUserDirs());
}
