/*
 * Stamps the path with the current local time to the second, then tries numbered names until one
 * is free; creates no file.
 */
#include "BackupPath.h"

#include <QDateTime>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString UnusedBackupPath(const QString &path)
{
    const QString stem
        = u"%1.%2"_s.arg(path, QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s));
    QString candidate = stem + u".bak"_s;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = u"%1-%2.bak"_s.arg(stem).arg(n);
    return candidate;
}
