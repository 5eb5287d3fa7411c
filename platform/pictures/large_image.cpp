// Large bitmaps in memory advised for the system's large pages.
#include "platform/pictures/large_image.h"

#include "platform/pictures/large_memory.h"

#include <cstdint>
#include <limits>

namespace platform {
namespace {

// QImage's cleanup hook, called with the handle given at construction; deleting the handle frees
// the block through its own deleter.
void Release(void* info) {
    delete static_cast<LargeMemory*>(info);
}

}  // namespace

QImage LargeImage(QSize size, QImage::Format format) {
    // A 1 x 1 probe gives the bits per pixel of `format`; an invalid format yields a null image of
    // depth 0.
    const QImage probe(1, 1, format);
    const int depth = probe.depth();
    if (size.isEmpty() || depth == 0) {
        return {};
    }
    // Rows are padded to 32 bits, as QImage's own.
    const std::uint64_t stride =
        (std::uint64_t{static_cast<unsigned>(size.width())} * static_cast<unsigned>(depth) + 31) /
        32 * 4;
    // E.g. 1000 pixels at 24 bits: (24000 + 31) / 32 * 4 = 3000 bytes per row.
    const std::uint64_t length = stride * static_cast<unsigned>(size.height());
    if (stride > static_cast<std::uint64_t>(std::numeric_limits<qsizetype>::max()) ||
        length > std::numeric_limits<std::size_t>::max() / 2) {
        return {};
    }
    auto memory =
        std::make_unique<LargeMemory>(AllocateLargeMemory(static_cast<std::size_t>(length)));
    if (*memory == nullptr) {
        return {};
    }
    uchar* pixels = memory->get();
    // The pointer is taken before the handle goes to QImage, which hands it to Release when its
    // last copy is gone.
    return QImage(pixels, size.width(), size.height(), static_cast<qsizetype>(stride), format,
                  Release, memory.release());
}

}  // namespace platform
