// The data file as read from disk, apart from the store, so that the reading (the slow
// part of a start with many notes) can run on another thread while the windows are built.
#pragma once

#include "EntryList.h"
#include "FileChangeGuard.h"
#include "TextFile.h"

#include <QString>

// The file's identity on disk (device, inode, size, change times): any write or
// replacement since it was taken shows as a difference.
struct DiskIdentity
{
    bool Exists = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    qint64 ChangedNs = 0;

    bool operator==(const DiskIdentity &other) const = default;
};
DiskIdentity TakeDiskIdentity(const QString &path);

struct EntryFileRead
{
    QString Path; // absolute
    DiskIdentity Identity; // taken before anything else was read
    FileStamp Stamp;
    bool Exists = false;
    TextFileContent::Status Result = TextFileContent::Read;
    TextEncoding Encoding = TextEncoding::Ansi;
    EntryList Entries; // the file's lines with their index
};

// Safe on any thread: touches no window and asks nothing.
EntryFileRead ReadEntryFile(const QString &path);
// The read is of the file at path (resolved now) and nothing was written to or renamed
// over that file since.
bool ReadIsCurrent(const EntryFileRead &read, const QString &path);
