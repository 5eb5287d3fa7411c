// Blocks of many megabytes in memory the system may back with large pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

// Gives a block back the way it was had.
struct LargeMemoryRelease {
    std::size_t length = 0;
    void operator()(std::uint8_t* start) const;
};

using LargeMemory = std::unique_ptr<std::uint8_t[], LargeMemoryRelease>;

// `length` bytes, not cleared, in memory aligned to and advised for the system's 2 MiB pages: a
// block of 30 MB then costs a few dozen page faults instead of thousands, which matters where
// each fault is dear (virtual machines). Blocks under 2 MiB come from the heap. Null when the
// memory cannot be had.
LargeMemory AllocateLargeMemory(std::size_t length);

}  // namespace platform
