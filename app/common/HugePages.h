// Large buffers that are written all over right after they are made. The first touch of
// each 4 KiB page costs a fault, and a dear one under a virtual machine; a huge page costs
// one for 2 MiB.
#pragma once

#include <QtGlobal>

namespace HugePages {

// The huge page size this advice is made for (x86-64 and most 64-bit ARM systems).
constexpr qsizetype kBytes = 2 * 1024 * 1024;

// Asks for huge pages on the whole kBytes-aligned chunks inside [data, data + size).
// Only for memory not yet touched that will all be written soon: a huge page counts in
// full from its first touch. Does nothing where the system has no such advice.
void Advise(void *data, qsizetype size);

} // namespace HugePages
