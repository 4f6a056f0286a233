#include "ProgramDataFile.h"

#include "SettingsKeys.h"
#include "UsrIniFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString ProgramDataFile(const QString &programFolder)
{
    const QDir folder(programFolder);
    const UsrIniFile settings(folder.filePath(u"Lorvane.INI"_s));
    const QString dataFile = settings.ReadString(Setting::DataFile.Section, Setting::DataFile.Key,
                                                 folder.filePath(u"LV_DATA.TXT"_s));
    // The program runs in its own folder, so a relative setting is taken from there.
    return folder.filePath(dataFile);
}
