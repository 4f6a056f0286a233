// Gives back the pages of a FileBuffer that several readers, on several threads, are done
// with: a page goes once every reader has passed each of its bytes (for a file read, the
// hash of its stamp and the decoding of its lines).
#pragma once

#include "FileBuffer.h"

#include <QByteArrayView>

#include <mutex>
#include <vector>

class PassedPages
{
public:
    PassedPages(FileBuffer &buffer, int readers);

    // Reader `reader` will not read `part` (a range of the buffer) again. Each reader
    // reports each byte at most once; safe from any thread.
    void Passed(int reader, QByteArrayView part);

private:
    FileBuffer &m_buffer;
    const int m_readers;
    const qsizetype m_page;
    std::mutex m_mutex;
    // Per page and reader, the bytes of the page the reader has passed.
    std::vector<qsizetype> m_passed;
};
