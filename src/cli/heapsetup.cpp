#include "heapsetup.h"

// Any header of the C library defines __GLIBC__ for glibc.
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

void prepareHeap()
{
    constexpr int growth = 16 << 20;
    constexpr std::uintptr_t hugePage = 2 << 20;
    // Large blocks come from the heap too, and freed memory stays for the next block.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, growth);
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than what is left makes the heap grow now, by the pad and more
    // (volatile, so that the compiler keeps the pair of calls).
    void *volatile block = std::malloc(1 << 20);
    std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
}
#else
void prepareHeap() {}
#endif
