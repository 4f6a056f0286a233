#include "FileBuffer.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

FileBuffer::FileBuffer(FileBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
{ }

FileBuffer &FileBuffer::operator=(FileBuffer &&other) noexcept
{
    if (this != &other) {
        Free();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

FileBuffer::~FileBuffer()
{
    Free();
}

qsizetype FileBuffer::PageSize()
{
#ifdef Q_OS_UNIX
    static const qsizetype size = qsizetype(::sysconf(_SC_PAGESIZE));
    return size;
#else
    return 4096;
#endif
}

bool FileBuffer::Resize(qsizetype size)
{
    if (size <= m_capacity) {
        m_size = size;
        return true;
    }
    const qsizetype page = PageSize();
    const qsizetype capacity = (size + page - 1) / page * page;
#ifdef Q_OS_UNIX
    // Private anonymous memory: giving its pages back is the process's own affair.
    void *memory = ::mmap(nullptr, size_t(capacity), PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return false;
#else
    void *memory = std::malloc(size_t(capacity));
    if (!memory)
        return false;
#endif
    if (m_size > 0)
        std::memcpy(memory, m_data, size_t(m_size));
    Free();
    m_data = static_cast<char *>(memory);
    m_size = size;
    m_capacity = capacity;
    return true;
}

void FileBuffer::ReleasePages(qsizetype offset, qsizetype size)
{
#ifdef Q_OS_UNIX
    const qsizetype page = PageSize();
    const qsizetype from = (offset + page - 1) / page * page;
    const qsizetype to = (offset + size) / page * page;
    if (to > from)
        ::madvise(m_data + from, size_t(to - from), MADV_DONTNEED);
#else
    Q_UNUSED(offset);
    Q_UNUSED(size);
#endif
}

void FileBuffer::Free()
{
    if (!m_data)
        return;
#ifdef Q_OS_UNIX
    ::munmap(m_data, size_t(m_capacity));
#else
    std::free(m_data);
#endif
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}
