#include "ProgramDataFile.h"

#include "ProgramLocation.h"
#include "SettingsKeys.h"
#include "UsrIniFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString ProgramDataFile(const QString &programFolder)
{
    const ProgramLocation location
        = ProgramLocation::Find(QDir(programFolder).filePath(u"Lorvane"_s));
    const QDir folder(location.UserDir());
    const UsrIniFile settings(location.SettingsPath());
    const QString dataFile = settings.ReadString(Setting::DataFile.Section, Setting::DataFile.Key,
                                                 folder.filePath(u"LV_DATA.TXT"_s));
    // The program runs in the folder of the user's files, so a relative setting starts there.
    return folder.filePath(dataFile);
}
