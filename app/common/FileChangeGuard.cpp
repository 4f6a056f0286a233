/*
 * Remembers a size and content hash for each path and later hashes the file again to see whether
 * it differs. Stamps come from the file itself or from bytes already loaded, and ChangedOnDisk
 * compares the two kinds alike.
 */
#include "FileChangeGuard.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Shared by the stamp functions: with different hashes, unchanged files would compare as changed.
constexpr auto kStampHash = QCryptographicHash::Blake2b_256;

} // namespace

FileStamp TakeFileStamp(const QString &path)
{
    FileStamp stamp;
    if (!QFileInfo(path).isFile())
        return stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash hash(kStampHash);
    // A read error discards the partial hash and leaves the stamp as missing.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return stamp;
    stamp.Exists = true;
    stamp.Size = file.size();
    stamp.Hash = hash.result();
    return stamp;
}

FileStamp StampOfContent(QByteArrayView content)
{
    return { true, content.size(), QCryptographicHash::hash(content, kStampHash) };
}

FileStamp StampOfContent(QByteArrayView content,
                         const std::function<void(QByteArrayView part)> &hashed)
{
    constexpr qsizetype kPartBytes = 256 * 1024;
    QCryptographicHash hash(kStampHash);
    for (qsizetype at = 0; at < content.size(); at += kPartBytes) {
        const QByteArrayView part = content.sliced(at, std::min(kPartBytes, content.size() - at));
        hash.addData(part);
        // Called after the part is in the hash, so the callee may release those bytes. Empty
        // content makes no call.
        hashed(part);
    }
    return { true, content.size(), hash.result() };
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
    // A file remembered as missing that now exists counts as changed.
    return now.Exists && now != *it;
}
