/*
 * Loads a date-keyed list from a text file in two ways, which differ in what a failure leaves
 * behind, and looks up a date's text by a zero-padded key.
 */
#include "InfoList.h"

#include "TextFile.h"

#include <QFileInfo>

QString InfoKey(int year, int month, int day)
{
    return QString::asprintf("%04u/%02u/%02u", unsigned(year), unsigned(month), unsigned(day));
}

bool LoadInfoFile(InfoList &list, const QString &path)
{
    // Cleared before the checks, so a failure below leaves no old lines.
    list.Clear();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    std::optional<QStringList> lines = ReadTextLines(path);
    if (!lines)
        return false;
    list.Assign(std::move(*lines));
    return true;
}

bool ChooseInfoFile(InfoList &list, const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    std::optional<QStringList> lines = ReadTextLines(path);
    if (!lines)
        return false;
    // A first line not beginning with "0" is taken for a heading.
    if (!lines->isEmpty() && !lines->first().startsWith(u'0'))
        lines->removeFirst();
    // The list is touched only here, after the last failure exit.
    list.Assign(std::move(*lines));
    return true;
}

QString InfoText(const InfoList &list, int year, int month, int day)
{
    return list.ValueOf(InfoKey(year, month, day));
}
