// Large bitmaps in anonymous mappings aligned to, and advised for, the system's large pages.
#include "platform/pictures/large_image.h"

#include <sys/mman.h>

#include <cstdint>
#include <limits>

namespace platform {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void Release(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->start, mapping->length);
    delete mapping;
}

// `length` bytes starting at a large-page boundary; the unaligned head and tail are given back.
void* MapAligned(std::size_t length) {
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

QImage LargeImage(QSize size, QImage::Format format) {
    const QImage probe(1, 1, format);
    const int depth = probe.depth();
    if (size.isEmpty() || depth == 0) {
        return {};
    }
    // Rows are padded to 32 bits, as QImage's own.
    const std::uint64_t stride =
        (std::uint64_t{static_cast<unsigned>(size.width())} * static_cast<unsigned>(depth) + 31) /
        32 * 4;
    const std::uint64_t length = stride * static_cast<unsigned>(size.height());
    if (stride > static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max()) ||
        length > std::numeric_limits<std::size_t>::max() - kLargePage) {
        return {};
    }
    // A bitmap smaller than one large page gains nothing from a mapping of its own.
    if (length < kLargePage) {
        return QImage(size, format);
    }
    void* pixels = MapAligned(static_cast<std::size_t>(length));
    if (pixels == nullptr) {
        return {};
    }
    auto* mapping = new Mapping{pixels, static_cast<std::size_t>(length)};
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(),
                  static_cast<qsizetype>(stride), format, Release, mapping);
}

}  // namespace platform
