/*
 * Owns one block of memory that grows by being replaced and whose pages can be handed back early.
 * On Unix the block is a mapping of its own, elsewhere it comes from malloc, and Free must match
 * how Resize got it. Resize fills a new block before it frees the old one, and m_capacity is the
 * exact length that Free unmaps.
 */
#include "FileBuffer.h"

#include "HugePages.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Private anonymous memory, giving back its pages being the process's own affair. A large
// buffer starts on a huge page boundary, so that all but its tail can be huge pages.
void *MapMemory(qsizetype capacity)
{
    const size_t size = size_t(capacity);
    if (capacity < HugePages::kBytes) {
        void *memory
            = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return memory == MAP_FAILED ? nullptr : memory;
    }
    // Maps one huge page too much, rounds the start up to a boundary and unmaps what is left over
    // at both ends. What remains is exactly `size` bytes, as Free expects. A start already on a
    // boundary loses nothing in front and the whole slack behind.
    const size_t slack = size_t(HugePages::kBytes);
    void *mapped
        = ::mmap(nullptr, size + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto *start = static_cast<char *>(mapped);
    auto *aligned = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(start) + slack - 1)
                                             / slack * slack);
    if (aligned > start)
        ::munmap(start, size_t(aligned - start));
    if (const size_t after = size_t(start + size + slack - (aligned + size)); after > 0)
        ::munmap(aligned + size, after);
    return aligned;
}
#endif

} // namespace

// The source is left empty, so its destructor frees nothing.
FileBuffer::FileBuffer(FileBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
{ }

FileBuffer &FileBuffer::operator=(FileBuffer &&other) noexcept
{
    // Without this check a self-move would free the bytes it is meant to keep.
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
    // Shrinking keeps the block and its capacity, so growing again within it needs no copy.
    if (size <= m_capacity) {
        m_size = size;
        return true;
    }
    const qsizetype page = PageSize();
    // Rounds up to whole pages: with 4096-byte pages, 5000 bytes take 8192.
    const qsizetype capacity = (size + page - 1) / page * page;
#ifdef Q_OS_UNIX
    void *memory = MapMemory(capacity);
    if (!memory)
        return false;
#else
    void *memory = std::malloc(size_t(capacity));
    if (!memory)
        return false;
#endif
    // Bytes up to `size` are about to be written, by the copy or by the caller.
    HugePages::Advise(memory, size);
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
    // Rounds inward, so that bytes sharing a page with the range's ends survive: with 4096-byte
    // pages, offset 100 and size 10000 release only 4096 to 8192. A range without a whole page
    // releases nothing.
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
