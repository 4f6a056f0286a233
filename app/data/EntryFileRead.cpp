#include "EntryFileRead.h"

#include "PassedPages.h"

#include <QFile>
#include <QFileInfo>

#include <future>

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
    read.Exists = !path.isEmpty() && QFileInfo::exists(path);
    if (!read.Exists)
        return read;
    FileBytes file = ReadFileBytes(path);
    read.Result = file.Result;
    if (file.Result != TextFileContent::Read)
        return read;
    // The stamp is of the very bytes loaded, hashed while they are decoded (or after, when
    // no thread can be had). A page of the bytes goes as soon as both are done with it, so
    // that the bytes and the text are hardly ever in memory together.
    enum Reader { Hash, Decode };
    PassedPages passedPages(file.Bytes, 2);
    std::future<FileStamp> stamp
        = std::async(std::launch::async | std::launch::deferred, [&file, &passedPages] {
              return StampOfContent(file.Bytes.View(), [&passedPages](QByteArrayView part) {
                  passedPages.Passed(Hash, part);
              });
          });
    // The lines' keys and order are worked out by the decoding threads too, while the
    // lines are at hand; the index is then filed from numbers alone.
    EntryList::Prepared prepared;
    DecodeWatch watch;
    watch.Counted = [&prepared](qsizetype lines) { prepared.Resize(lines); };
    watch.Decoded = [&prepared](qsizetype first, const QString *lines, qsizetype count) {
        prepared.Note(first, lines, count);
    };
    watch.Passed = [&passedPages](QByteArrayView part) { passedPages.Passed(Decode, part); };
    QStringList lines = DecodeLines(file.Bytes.View(), &read.Encoding, watch);
    read.Stamp = stamp.get();
    file.Bytes = {};
    read.Entries.Assign(std::move(lines), prepared);
    return read;
}

bool ReadIsCurrent(const EntryFileRead &read, const QString &path)
{
    return read.Path == AbsolutePath(path) && read.Identity == TakeDiskIdentity(path);
}
