// Regions become paths so that they combine with clip paths and transforms alike.
#include "platform/metafile/region.h"

#include "platform/metafile/byte_cursor.h"

#include <QRegion>

namespace platform::metafile {
namespace {

constexpr std::uint32_t kRegionHeaderSize = 32;
constexpr std::uint32_t kRegionRectangles = 1;
// A region with more rectangles than this costs more than any real clip and is refused.
constexpr std::uint32_t kMaxRegionRectangles = 4'096;

}  // namespace

std::optional<QPainterPath> readRegionData(std::span<const std::uint8_t> data) {
    ByteCursor cursor(data);
    // The 32-byte header holds its size, the type, the rectangle count, a size that is skipped,
    // and 16 bytes of bounds.
    const std::uint32_t headerSize = cursor.u32();
    const std::uint32_t type = cursor.u32();
    const std::uint32_t count = cursor.u32();
    cursor.u32();
    cursor.skip(16);
    // The count is widened to 64 bits before the multiply, and each rectangle needs 16 bytes, so
    // 4,096 rectangles need 65,536 bytes after the header.
    if (!cursor.ok() || headerSize != kRegionHeaderSize || type != kRegionRectangles ||
        count > kMaxRegionRectangles || std::uint64_t{count} * 16 > cursor.remaining()) {
        return std::nullopt;
    }
    QRegion region;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::int32_t left = cursor.i32();
        const std::int32_t top = cursor.i32();
        const std::int32_t right = cursor.i32();
        const std::int32_t bottom = cursor.i32();
        if (right > left && bottom > top) {
            // QRect corners are inclusive, hence the minus one: left 0 and right 10 cover ten
            // pixels. Empty or inverted rectangles are dropped.
            region += QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        }
    }
    QPainterPath path;
    path.addRegion(region);
    return path;
}

std::optional<QPainterPath> readWmfRegion(std::span<const std::uint8_t> data) {
    ByteCursor cursor(data);
    // These first ten bytes are skipped unread; only the scan count drives the loop.
    cursor.skip(2 + 2 + 4 + 2);  // chain, object type, object count, region size
    const std::uint16_t scanCount = cursor.u16();
    cursor.u16();    // longest scan
    cursor.skip(8);  // bounds
    if (!cursor.ok()) {
        return std::nullopt;
    }
    QRegion region;
    std::uint32_t rectangles = 0;
    // Each scan is a point count, top, bottom, the left-right pairs and then the count again. The
    // cap counts rectangles across all scans together.
    for (std::uint16_t scan = 0; scan < scanCount; ++scan) {
        const std::uint16_t pointCount = cursor.u16();
        const std::int16_t top = cursor.i16();
        const std::int16_t bottom = cursor.i16();
        rectangles += pointCount / 2;
        // An odd point count cannot form pairs and is refused. The byte check covers the pairs
        // only; a missing trailing count is caught by the cursor checks that follow.
        if (!cursor.ok() || pointCount % 2 != 0 ||
            std::size_t{pointCount} * 2 > cursor.remaining() || rectangles > kMaxRegionRectangles) {
            return std::nullopt;
        }
        for (std::uint16_t i = 0; i < pointCount / 2; ++i) {
            const std::int16_t left = cursor.i16();
            const std::int16_t right = cursor.i16();
            if (right > left && bottom > top) {
                region += QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
            }
        }
        cursor.u16();  // the count again
    }
    if (!cursor.ok()) {
        return std::nullopt;
    }
    QPainterPath path;
    path.addRegion(region);
    return path;
}

}  // namespace platform::metafile
