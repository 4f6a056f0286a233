#include "AlmanacParts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

AlmanacParts SplitAlmanacLine(const QString &line)
{
    // The date is padded with blanks inside (" 2月 6日"), so it ends at its "日"; the
    // sexagenary name, the rokuyo and the seasonal text follow, one blank apart.
    const qsizetype dayMark = line.indexOf(u'日');
    if (dayMark < 0)
        return {};
    const QStringList rest = line.mid(dayMark + 1).split(u' ', Qt::SkipEmptyParts);
    if (rest.size() < 2)
        return {};
    AlmanacParts parts;
    parts.OldDate = u"旧"_s + line.left(dayMark + 1).remove(u' ');
    parts.Rokuyo = rest[1];
    parts.Seasonal = rest.mid(2).join(u' ');
    return parts;
}
