// Reads the size from the previous exposition's BMP header; the pixels are never read.
#include "platform/system/headless_screen.h"

#include "platform/system/folders.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace platform {
namespace {

constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
// Larger sides are not a screen the program composed for.
constexpr std::int64_t kMaxSide = 16384;

// "BM", then the 12-byte file header's rest, then the info header: its size (4 bytes) and, for
// the 40-byte and later headers, width and height as signed 32-bit numbers (a negative height
// stores the rows top-down); the old 12-byte header has 16-bit sizes.
constexpr std::size_t kInfoHeaderSizeOffset = 14;
constexpr std::size_t kSizesOffset = 18;
constexpr std::size_t kHeaderBytes = 26;
constexpr std::uint32_t kCoreHeaderSize = 12;

std::uint32_t Little(const std::array<unsigned char, kHeaderBytes>& bytes, std::size_t offset,
                     int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    }
    return value;
}

std::optional<ScreenGeometry> BmpSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) || header[0] != 'B' ||
        header[1] != 'M') {
        return std::nullopt;
    }
    const bool core = Little(header, kInfoHeaderSizeOffset, 4) == kCoreHeaderSize;
    const int bytes = core ? 2 : 4;
    std::int64_t width = static_cast<std::int32_t>(Little(header, kSizesOffset, bytes));
    std::int64_t height = static_cast<std::int32_t>(Little(header, kSizesOffset + bytes, bytes));
    height = std::llabs(height);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    ScreenGeometry geometry;
    geometry.width = static_cast<int>(width);
    geometry.height = static_cast<int>(height);
    return geometry;
}

ScreenGeometry WholeScreen(ScreenGeometry geometry) {
    geometry.workArea = ScreenRect{0, 0, geometry.width, geometry.height};
    return geometry;
}

}  // namespace

HeadlessScreen ChooseHeadlessScreen(const std::string& lastExposition) {
    if (const std::optional<ScreenGeometry> last = BmpSize(lastExposition)) {
        return {
            WholeScreen(*last),
            FilledText(QCoreApplication::translate("HeadlessScreen",
                                                   "%1 x %2, the size of %3 (the desktop's last)"),
                       std::to_string(last->width), std::to_string(last->height), lastExposition)};
    }
    ScreenGeometry fallback;
    fallback.width = kDefaultWidth;
    fallback.height = kDefaultHeight;
    return {WholeScreen(fallback),
            FilledText(QCoreApplication::translate("HeadlessScreen",
                                                   "%1 x %2, as there is no earlier exposition %3"),
                       std::to_string(fallback.width), std::to_string(fallback.height),
                       lastExposition)};
}

HeadlessScreen ChooseHeadlessScreen() {
    return ChooseHeadlessScreen(DataFolder() + "tintwall.bmp");
}

}  // namespace platform
