/*
 * Chooses both paths by one test, whether Lorvane.INI exists in programDir, so settings and data
 * come from the same kind of place.
 */
#include "UserFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

UserFiles FindUserFiles(const QString &programDir)
{
    const QDir program(programDir);
    // Only the settings file is tested; LV_DATA.TXT may be missing.
    if (QFileInfo::exists(program.filePath(u"Lorvane.INI"_s)))
        return { program.filePath(u"Lorvane.INI"_s), program.filePath(u"LV_DATA.TXT"_s) };
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return { config.filePath(u"Lorvane/Lorvane.INI"_s), data.filePath(u"Lorvane/LV_DATA.TXT"_s) };
}
