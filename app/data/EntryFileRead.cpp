#include "EntryFileRead.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

DiskIdentity TakeDiskIdentity(const QString &path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    constexpr qint64 kNsPerSecond = 1000000000;
    return { true,
             quint64(info.st_dev),
             quint64(info.st_ino),
             qint64(info.st_size),
             qint64(info.st_mtim.tv_sec) * kNsPerSecond + info.st_mtim.tv_nsec,
             qint64(info.st_ctim.tv_sec) * kNsPerSecond + info.st_ctim.tv_nsec };
}

namespace {

QString AbsolutePath(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

} // namespace

EntryFileRead ReadEntryFile(const QString &path)
{
    EntryFileRead read;
    read.Path = AbsolutePath(path);
    read.Identity = TakeDiskIdentity(path);
    read.Stamp = TakeFileStamp(path);
    read.Exists = !path.isEmpty() && QFileInfo::exists(path);
    if (!read.Exists)
        return read;
    TextFileContent content = ReadTextFile(path);
    read.Result = content.Result;
    read.Encoding = content.Encoding;
    read.Entries.Assign(std::move(content.Lines));
    return read;
}

bool ReadIsCurrent(const EntryFileRead &read, const QString &path)
{
    return read.Path == AbsolutePath(path) && read.Identity == TakeDiskIdentity(path);
}
