/*
 * Rounds buffer sizes to whole huge pages and advises the system on the aligned part of a buffer.
 */
#include "HugePages.h"

#include <cstdint>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace HugePages {

void Advise(void *data, qsizetype size)
{
#ifdef MADV_HUGEPAGE
    // The start rounds up and the end rounds down: 4 MiB of data starting at 1 MiB gives 2 MiB to
    // 4 MiB.
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + kBytes - 1) / kBytes * kBytes;
    const auto to
        = (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(size)) / kBytes * kBytes;
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

qsizetype RoundedSize(qsizetype size)
{
    // 1.5 MiB stays as it is, since the missing 0.5 MiB is more than a quarter of it.
    const qsizetype whole = (size + kBytes - 1) / kBytes * kBytes;
    return whole - size <= size / 4 ? whole : size;
}

} // namespace HugePages
