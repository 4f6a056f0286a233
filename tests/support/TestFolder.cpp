/*
 * Writes and reads raw bytes of files named relative to the temporary folder.
 */
#include "TestFolder.h"

#include <QFile>

TestFolder::TestFolder() = default;

QString TestFolder::Write(const QString &name, const QByteArray &bytes) const
{
    const QString path = FilePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QByteArray TestFolder::Read(const QString &name) const
{
    QFile file(FilePath(name));
    // A missing file reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
