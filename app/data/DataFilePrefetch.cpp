#include "DataFilePrefetch.h"

DataFilePrefetch::~DataFilePrefetch()
{
    if (m_read.valid())
        m_read.wait();
}

void DataFilePrefetch::Start(const QString &path)
{
    m_read = std::async(std::launch::async, ReadEntryFile, path);
}

EntryFileRead DataFilePrefetch::Take(const QString &path)
{
    if (!m_read.valid())
        return ReadEntryFile(path);
    EntryFileRead read = m_read.get();
    // Returned as itself: the conditional operator would copy the whole index.
    if (ReadIsCurrent(read, path))
        return read;
    return ReadEntryFile(path);
}
