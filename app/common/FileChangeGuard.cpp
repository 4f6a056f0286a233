#include "FileChangeGuard.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileStamp TakeFileStamp(const QString &path)
{
    FileStamp stamp;
    if (!QFileInfo(path).isFile())
        return stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return stamp;
    stamp.Exists = true;
    stamp.Size = file.size();
    stamp.Hash = hash.result();
    return stamp;
}

FileStamp StampOfContent(QByteArrayView content)
{
    return { true, content.size(), QCryptographicHash::hash(content, QCryptographicHash::Sha256) };
}

void FileChangeGuard::Remember(const QString &path, const FileStamp &stamp)
{
    m_stamps.insert(path, stamp);
}

bool FileChangeGuard::ChangedOnDisk(const QString &path) const
{
    const auto it = m_stamps.constFind(path);
    if (it == m_stamps.cend())
        return false;
    const FileStamp now = TakeFileStamp(path);
    return now.Exists && now != *it;
}
