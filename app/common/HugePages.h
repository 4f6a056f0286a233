// Large buffers that are written all over right after they are made. The first touch of
// each 4 KiB page costs a fault, and a dear one under a virtual machine; a huge page costs
// one for 2 MiB.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <new>

namespace HugePages {

// The huge page size this advice is made for (x86-64 and most 64-bit ARM systems).
constexpr qsizetype kBytes = 2 * 1024 * 1024;

// Asks for huge pages on the whole kBytes-aligned chunks inside [data, data + size).
// Only for memory not yet touched that will all be written soon: a huge page counts in
// full from its first touch. Does nothing where the system has no such advice.
void Advise(void *data, qsizetype size);

// The bytes to allocate for `size`: whole huge pages where that adds a quarter at most.
qsizetype RoundedSize(qsizetype size);

// Storage for large arrays that are written soon after they are made (a container's
// reserve before a large build): from a huge page boundary, with huge pages asked for.
template<typename T> struct Allocator
{
    using value_type = T;
    Allocator() = default;
    template<typename U> Allocator(const Allocator<U> &) noexcept { }

    T *allocate(std::size_t n)
    {
        const qsizetype bytes = RoundedSize(BytesOf(n));
        if (bytes < kBytes)
            return static_cast<T *>(::operator new(std::size_t(bytes)));
        void *data = ::operator new(std::size_t(bytes), std::align_val_t(kBytes));
        Advise(data, bytes);
        return static_cast<T *>(data);
    }
    void deallocate(T *data, std::size_t n) noexcept
    {
        if (RoundedSize(BytesOf(n)) < kBytes)
            ::operator delete(data);
        else
            ::operator delete(data, std::align_val_t(kBytes));
    }
    friend bool operator==(const Allocator &, const Allocator &) { return true; }

private:
    // Containers never ask for more than max_size() elements, so this does not overflow.
    static qsizetype BytesOf(std::size_t n) { return qsizetype(n) * qsizetype(sizeof(T)); }
};

} // namespace HugePages
