// A file's bytes in memory of the process's own, apart from the heap, so that whole pages
// can be given back to the system once nothing will read them again: a large file's bytes
// then need not stay in memory beside the text decoded from them.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

class FileBuffer
{
public:
    FileBuffer() = default;
    FileBuffer(FileBuffer &&other) noexcept;
    FileBuffer &operator=(FileBuffer &&other) noexcept;
    FileBuffer(const FileBuffer &) = delete;
    FileBuffer &operator=(const FileBuffer &) = delete;
    ~FileBuffer();

    // Room for `size` bytes, the bytes already there kept; false when there is no memory
    // for it (the buffer is then unchanged).
    bool Resize(qsizetype size);
    char *Data() { return m_data; }
    qsizetype Size() const { return m_size; }
    QByteArrayView View() const { return { m_data, m_size }; }

    // The unit ReleasePages gives back.
    static qsizetype PageSize();
    // Gives back the whole pages inside [offset, offset + size): their bytes must not be
    // read again. Platforms that cannot give pages back keep them.
    void ReleasePages(qsizetype offset, qsizetype size);

private:
    void Free();

    char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};
