// The plain scan that the index's month lists are checked against.
#pragma once

#include <QStringList>

inline QStringList ScanForPrefix(const QStringList &lines, const QString &prefix)
{
    QStringList found;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            found.append(line);
    }
    return found;
}
