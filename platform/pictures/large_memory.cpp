// Large blocks in anonymous mappings aligned to, and advised for, the system's large pages.
#include "platform/pictures/large_memory.h"

#include <sys/mman.h>

#include <new>

namespace platform {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// `length` bytes starting at a large-page boundary; the unaligned head and tail are given back.
void* MapAligned(std::size_t length) {
    if (length > SIZE_MAX - kLargePage) {
        return nullptr;
    }
    const std::size_t padded = length + kLargePage;
    void* raw = ::mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return nullptr;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (address + kLargePage - 1) & ~(kLargePage - 1);
    const std::size_t head = aligned - address;
    if (head > 0) {
        ::munmap(raw, head);
    }
    ::munmap(reinterpret_cast<void*>(aligned + length), padded - head - length);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

void LargeMemoryRelease::operator()(std::uint8_t* start) const {
    if (length < kLargePage) {
        delete[] start;
    } else {
        ::munmap(start, length);
    }
}

LargeMemory AllocateLargeMemory(std::size_t length) {
    if (length < kLargePage) {
        return LargeMemory(new (std::nothrow) std::uint8_t[length], LargeMemoryRelease{length});
    }
    return LargeMemory(static_cast<std::uint8_t*>(MapAligned(length)), LargeMemoryRelease{length});
}

}  // namespace platform
