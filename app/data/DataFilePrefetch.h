// Reads the data file on a worker thread from the start of the program, so that the
// reading overlaps the building of the windows; the store takes the result when it loads.
#pragma once

#include "EntryFileRead.h"

#include <future>

class DataFilePrefetch
{
public:
    DataFilePrefetch() = default;
    DataFilePrefetch(const DataFilePrefetch &) = delete;
    DataFilePrefetch &operator=(const DataFilePrefetch &) = delete;
    // Waits for a read still running: it owns memory and the file.
    ~DataFilePrefetch();

    void Start(const QString &path);
    // The read of path: the prefetched one when it was of this file and the file has not
    // changed on disk since (a leftover save restored, another program's write), else a
    // read made now. Each prefetch is taken once.
    EntryFileRead Take(const QString &path);

private:
    std::future<EntryFileRead> m_read;
};
