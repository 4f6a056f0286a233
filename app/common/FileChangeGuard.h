// Notices that another program (an editor, a sync tool, a second machine) changed a file
// since this program last read or wrote it, so that a save never overwrites that silently.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

// A file as it was on disk. Equal stamps mean equal content: size and a strong hash of
// the bytes. Stamps are only compared within one run of the program, never stored, so the
// hash may be any strong one and is chosen for speed. The modification time is not
// compared, since sync tools and "touch" change it without changing the content and
// coarse file systems (FAT: 2 s) can leave it unchanged.
struct FileStamp
{
    bool Exists = false;
    qint64 Size = 0;
    QByteArray Hash; // BLAKE2b-256 of the content

    bool operator==(const FileStamp &other) const = default;
};

// Reads the whole file; an unreadable file counts as missing.
FileStamp TakeFileStamp(const QString &path);
// The stamp of a file holding these bytes: a reader that has the bytes already hashes
// exactly what it loaded.
FileStamp StampOfContent(QByteArrayView content);
// The same, telling `hashed` of each part of the bytes as soon as it has been hashed.
FileStamp StampOfContent(QByteArrayView content,
                         const std::function<void(QByteArrayView part)> &hashed);

class FileChangeGuard
{
public:
    // The file as it is now. Take the stamp before reading a file: a change that lands
    // during the read then shows as a change, never the other way round.
    void Remember(const QString &path, const FileStamp &stamp);
    void Remember(const QString &path) { Remember(path, TakeFileStamp(path)); }
    void Forget(const QString &path) { m_stamps.remove(path); }
    bool Knows(const QString &path) const { return m_stamps.contains(path); }

    // True when the file differs from what was remembered; false for a path never
    // remembered and for a file that is now missing (a save then overwrites nothing).
    bool ChangedOnDisk(const QString &path) const;

private:
    QHash<QString, FileStamp> m_stamps;
};
