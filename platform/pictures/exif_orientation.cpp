// Exif holds a small TIFF structure: a byte-order mark, the number 42, the offset of the first
// image directory, then that directory: a 16-bit entry count and 12-byte entries (tag, type,
// count, value). Only the Orientation entry of that first directory is read.
#include "platform/pictures/exif_orientation.h"

#include <QTransform>

#include <array>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 6> kExifSignature = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::size_t kTiffHeaderSize = 8;
constexpr std::size_t kEntrySize = 12;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr int kUpright = 1;

// Reads the TIFF structure's numbers in its own byte order; every read is bounds-checked.
class TiffCursor {
  public:
    TiffCursor(std::span<const std::uint8_t> tiff, bool bigEndian)
        : tiff_(tiff), bigEndian_(bigEndian) {}

    std::optional<std::uint32_t> read(std::size_t offset, std::size_t size) const {
        if (offset > tiff_.size() || size > tiff_.size() - offset) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint8_t byte = tiff_[offset + (bigEndian_ ? i : size - 1 - i)];
            value = (value << 8) | byte;
        }
        return value;
    }

  private:
    std::span<const std::uint8_t> tiff_;
    bool bigEndian_;
};

std::optional<TiffCursor> OpenTiff(std::span<const std::uint8_t> app1) {
    if (app1.size() < kExifSignature.size() + kTiffHeaderSize ||
        std::memcmp(app1.data(), kExifSignature.data(), kExifSignature.size()) != 0) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> tiff = app1.subspan(kExifSignature.size());
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    const bool big = tiff[0] == 'M' && tiff[1] == 'M';
    if (!little && !big) {
        return std::nullopt;
    }
    TiffCursor cursor(tiff, big);
    if (cursor.read(2, 2) != 42u) {
        return std::nullopt;
    }
    return cursor;
}

bool IsOrientation(std::uint32_t value) {
    return value >= 1 && value <= 8;
}

}  // namespace

int ExifOrientation(std::span<const std::uint8_t> app1) {
    const std::optional<TiffCursor> cursor = OpenTiff(app1);
    if (!cursor) {
        return kUpright;
    }
    const std::optional<std::uint32_t> directory = cursor->read(4, 4);
    const std::optional<std::uint32_t> count =
        directory ? cursor->read(*directory, 2) : std::nullopt;
    if (!count) {
        return kUpright;
    }
    // The count is not trusted: reading stops at the end of the data.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t entry = std::size_t{*directory} + 2 + std::size_t{i} * kEntrySize;
        const std::optional<std::uint32_t> tag = cursor->read(entry, 2);
        if (!tag) {
            return kUpright;
        }
        if (*tag != kOrientationTag) {
            continue;
        }
        const std::optional<std::uint32_t> value = cursor->read(entry + 8, 2);
        const bool valid =
            cursor->read(entry + 2, 2) == kShortType && value && IsOrientation(*value);
        return valid ? static_cast<int>(*value) : kUpright;
    }
    return kUpright;
}

QImage Upright(const QImage& stored, int orientation) {
    // Orientations 5 to 8 are quarter turns (clockwise in Qt's downward y), 2, 4, 5 and 7 mirror.
    struct Step {
        int degrees;
        bool mirrorHorizontally;
        bool mirrorVertically;
    };
    static constexpr std::array<Step, 9> kSteps = {{{0, false, false},
                                                    {0, false, false},
                                                    {0, true, false},
                                                    {180, false, false},
                                                    {0, false, true},
                                                    {90, true, false},
                                                    {90, false, false},
                                                    {90, false, true},
                                                    {270, false, false}}};
    if (orientation <= 1 || orientation > 8) {
        return stored;
    }
    const Step& step = kSteps[static_cast<std::size_t>(orientation)];
    QImage turned =
        step.degrees == 0 ? stored : stored.transformed(QTransform().rotate(step.degrees));
    if (step.mirrorHorizontally || step.mirrorVertically) {
        turned = turned.mirrored(step.mirrorHorizontally, step.mirrorVertically);
    }
    return turned;
}

}  // namespace platform
