// Bitmap decoding with every size checked before the image is allocated.
#include "platform/metafile/dib.h"

#include "platform/metafile/byte_cursor.h"
#include "platform/metafile/dib_rle.h"
#include "platform/metafile/limits.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <vector>

namespace platform::metafile {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
constexpr std::uint32_t kCompressionRle4 = 2;
constexpr std::uint32_t kCompressionBitfields = 3;
constexpr std::uint32_t kCompressionJpeg = 4;
constexpr std::uint32_t kCompressionPng = 5;

// Atomic so that storing the decoder and loading it from different threads do not race. It stays
// null until setJpegDecoder is called, and decodeCompressed reports JPEG bitmaps as Unsupported
// until then.
std::atomic<JpegDecoder> jpegDecoder = nullptr;

// Holds the fields of the core and info header layouts, widened to common types. The masks start
// as five bits per channel for 16-bit pixels; readHeader replaces them for 32-bit RGB or with
// explicit bitfields.
struct DibHeader {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows run top-down
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kCompressionRgb;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    std::array<std::uint32_t, 3> masks{0x7C00, 0x03E0, 0x001F};
};

// Reads the header and leaves the cursor at the colour table. The 12-byte core header has unsigned
// 16-bit sizes, so its height is never negative; info headers use signed 32-bit sizes. Any other
// size under 40 is refused.
bool readHeader(ByteCursor& cursor, DibHeader& header) {
    header.headerSize = cursor.u32();
    if (header.headerSize == kCoreHeaderSize) {
        header.width = cursor.u16();
        header.height = cursor.u16();
        // Plane count, ignored.
        cursor.u16();
        header.bitCount = cursor.u16();
        return cursor.ok();
    }
    if (header.headerSize < kInfoHeaderSize) {
        return false;
    }
    header.width = cursor.i32();
    header.height = cursor.i32();
    cursor.u16();
    header.bitCount = cursor.u16();
    header.compression = cursor.u32();
    header.imageSize = cursor.u32();
    // The two resolution fields are not used.
    cursor.skip(8);
    header.colorsUsed = cursor.u32();
    // Important-colour count, ignored.
    cursor.u32();
    // 32-bit RGB without bitfields takes red, green and blue from the third, second and lowest
    // byte.
    if (header.bitCount == 32 && header.compression == kCompressionRgb) {
        header.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    }
    if (header.compression == kCompressionBitfields) {
        // Version 2 and later headers carry the masks inside; the plain header has them after it.
        for (auto& mask : header.masks) {
            mask = cursor.u32();
        }
        // For a 40-byte header the three masks occupy the 12 bytes after it, so the table starts
        // at byte 52. A larger header already holds the masks, so the table starts at the header's
        // end.
        cursor.seek(std::max<std::size_t>(header.headerSize, kInfoHeaderSize + 12));
    } else {
        cursor.seek(header.headerSize);
    }
    return cursor.ok();
}

// Reads a table only for depths 1 to 8; deeper bitmaps get none. The table always ends with
// 2^bitCount entries, so any index pixelAt or the run decoder takes from a pixel stays in range.
bool readPalette(ByteCursor& cursor, const DibHeader& header, std::vector<QRgb>& palette) {
    if (header.bitCount > 8 || header.bitCount == 0) {
        return true;
    }
    // For example, bitCount 4 gives 16 entries, and colorsUsed 300 on an 8-bit bitmap is capped at
    // 256.
    const std::uint32_t full = 1u << header.bitCount;
    const std::uint32_t listed = header.colorsUsed == 0 ? full : std::min(header.colorsUsed, full);
    // Core tables hold 3-byte entries and info tables hold 4-byte ones; the fourth byte is
    // skipped.
    const std::size_t entrySize = header.headerSize == kCoreHeaderSize ? 3 : 4;
    // A table shorter than the depth calls for is read as far as it goes; writers store only
    // the colours they use, and the missing entries are black.
    const auto count =
        static_cast<std::uint32_t>(std::min<std::size_t>(listed, cursor.remaining() / entrySize));
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t b = cursor.u8();
        const std::uint8_t g = cursor.u8();
        const std::uint8_t r = cursor.u8();
        cursor.skip(entrySize - 3);
        palette.push_back(qRgb(r, g, b));
    }
    palette.resize(full, qRgb(0, 0, 0));
    return cursor.ok();
}

// Scales a masked channel to 0..255.
int channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    // For example, mask 0x03E0 gives shift 5 and max 31, so a field value of 16 becomes 16*255/31
    // = 131.
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

// Reads pixel x of one row. Indexed depths take pixels from the high bits of each byte first, so
// at 1 bit pixel 0 is bit 7. 24-bit pixels are stored blue, green, red.
QRgb pixelAt(const std::uint8_t* row, std::int64_t x, const DibHeader& header,
             const std::vector<QRgb>& palette) {
    switch (header.bitCount) {
        case 1:
            return palette[(row[x / 8] >> (7 - x % 8)) & 1];
        case 4:
            return palette[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF];
        case 8:
            return palette[row[x]];
        case 24:
            return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        default:
            break;
    }
    // 16- and 32-bit pixels are read little-endian and split by the masks. Alpha is the top byte,
    // which is always 0 for a 16-bit value.
    const std::uint8_t* p = row + x * (header.bitCount / 8);
    const std::uint32_t value = header.bitCount == 16
                                    ? std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8
                                    : std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                          std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    return qRgba(channel(value, header.masks[0]), channel(value, header.masks[1]),
                 channel(value, header.masks[2]), value >> 24);
}

// Run-length compression counts only at its matching depth. RLE8 declared on a 4-bit bitmap is not
// read as runs and ends up Unsupported in decodeDib.
bool isRunLengthEncoded(const DibHeader& header) {
    return (header.compression == kCompressionRle8 && header.bitCount == 8) ||
           (header.compression == kCompressionRle4 && header.bitCount == 4);
}

bool isSupportedDepth(std::uint32_t bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

// The width and height in a JPEG's frame header, or an empty size when none is found.
QSize jpegFrameSize(std::span<const std::uint8_t> data) {
    ByteCursor in(data);
    // The data must open with the JPEG start-of-image marker; otherwise no size is reported.
    if (in.u8() != 0xFF || in.u8() != 0xD8) {
        return {};
    }
    while (in.ok()) {
        if (in.u8() != 0xFF) {
            return {};
        }
        std::uint8_t marker = in.u8();
        // Any number of FF fill bytes may come before the marker code.
        while (marker == 0xFF && in.ok()) {
            marker = in.u8();
        }
        // The segment length counts its own two bytes, which is why the skip below is length - 2.
        const std::uint16_t length = static_cast<std::uint16_t>(in.u8() << 8 | in.u8());
        // Start-of-frame markers lie in C0 to CF. C4, C8 and CC share that range but introduce
        // other segments. A frame segment holds the precision, then the height, then the width.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            in.u8();  // sample precision
            const int height = in.u8() << 8;
            const int heightLow = in.u8();
            const int width = in.u8() << 8;
            const int widthLow = in.u8();
            return in.ok() ? QSize(width | widthLow, height | heightLow) : QSize();
        }
        // A length under 2 cannot cover itself and would make the skip wrap around, so the scan
        // stops.
        if (length < 2) {
            return {};
        }
        in.skip(length - 2u);
    }
    return {};
}

// Asks Qt's PNG reader for the size in the header without decoding pixels. It reads the bytes in
// place through fromRawData.
QSize pngSize(std::span<const std::uint8_t> data) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                               static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    return reader.size();
}

QImage decodePng(std::span<const std::uint8_t> data) {
    QImage image;
    image.loadFromData(data.data(), static_cast<int>(data.size()), "png");
    return image;
}

// A bitmap whose bits are a whole JPEG or PNG file, `biSizeImage` bytes of them.
DecodedDib decodeCompressed(const DibHeader& header, std::span<const std::uint8_t> bits,
                            std::uint64_t& pixelBudget, bool withAlpha) {
    // A biSizeImage that fits trims the span to the embedded file. Zero or an oversized value
    // leaves all the bits to the decoder.
    if (header.imageSize > 0 && header.imageSize <= bits.size()) {
        bits = bits.first(header.imageSize);
    }
    const bool jpeg = header.compression == kCompressionJpeg;
    const JpegDecoder decodeJpeg = jpegDecoder.load();
    if (jpeg && decodeJpeg == nullptr) {
        return {DibResult::Unsupported, {}, false};
    }
    const QSize size = jpeg ? jpegFrameSize(bits) : pngSize(bits);
    // Negative sizes clamp to 0, so an unreadable header gives 0 pixels. That is rejected as
    // Damaged before any pixel is decoded.
    const std::uint64_t pixels = static_cast<std::uint64_t>(std::max(size.width(), 0)) *
                                 static_cast<std::uint64_t>(std::max(size.height(), 0));
    if (pixels == 0 || pixels > kMaxBitmapPixels || pixels > pixelBudget) {
        return {};
    }
    // The budget is charged before decoding, so a decode that then fails still uses up its share.
    pixelBudget -= pixels;
    QImage image = jpeg ? decodeJpeg(bits) : decodePng(bits);
    if (image.isNull()) {
        return {};
    }
    // Alpha is kept only when the caller asked for it and the file has it; otherwise the image is
    // opaque RGB32.
    const bool alpha = withAlpha && image.hasAlphaChannel();
    image =
        image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The file's own rows run top-down.
    return {DibResult::Decoded, std::move(image), false};
}

}  // namespace

void setJpegDecoder(JpegDecoder decoder) {
    jpegDecoder = decoder;
}

// The header picks the path first. Depth, compression, dimensions, stride and budget are then all
// checked before the palette is read or any image is allocated.
DecodedDib decodeDib(std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits,
                     std::uint64_t& pixelBudget, bool withAlpha) {
    ByteCursor cursor(info);
    DibHeader header;
    if (!readHeader(cursor, header)) {
        return {};
    }
    if (header.compression == kCompressionJpeg || header.compression == kCompressionPng) {
        return decodeCompressed(header, bits, pixelBudget, withAlpha);
    }
    if (!isSupportedDepth(header.bitCount)) {
        return {};
    }
    const bool runLengths = isRunLengthEncoded(header);
    if (header.compression != kCompressionRgb && header.compression != kCompressionBitfields &&
        !runLengths) {
        // An unknown compression is Unsupported rather than Damaged, and bottomUp is left true.
        return {DibResult::Unsupported, {}, true};
    }
    const std::int64_t rows = std::abs(header.height);
    // Compressed bitmaps are stored bottom-up only.
    if (header.width <= 0 || rows == 0 || (runLengths && header.height < 0)) {
        return {};
    }
    // Width and rows are each at most 2^31, so the 64-bit product cannot overflow.
    const std::uint64_t pixels = static_cast<std::uint64_t>(header.width) * rows;
    if (pixels > kMaxBitmapPixels || pixels > pixelBudget) {
        return {};
    }
    // Rows are padded to whole 32-bit words. For example, width 3 at 24 bits is 72 bits, rounded
    // up to 96, which is 12 bytes per row.
    const std::uint64_t stride =
        (static_cast<std::uint64_t>(header.width) * header.bitCount + 31) / 32 * 4;
    // Every uncompressed row must be present, so the row reads in the loop below stay inside bits.
    // Run-length data is bounds-checked by its own decoder instead.
    if (!runLengths && stride * rows > bits.size()) {
        return {};
    }
    std::vector<QRgb> palette;
    if (!readPalette(cursor, header, palette)) {
        return {};
    }
    // The budget is charged only after every check has passed.
    pixelBudget -= pixels;
    if (runLengths) {
        // The runs are written as plain ARGB32 and converted afterwards, so callers always get the
        // premultiplied form.
        QImage image(static_cast<int>(header.width), static_cast<int>(rows), QImage::Format_ARGB32);
        if (image.isNull()) {
            return {};
        }
        decodeRunLengths(bits, header.compression == kCompressionRle4, palette, image);
        return {DibResult::Decoded, image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                true};
    }
    // Only 32-bit pixels can carry alpha; every other depth is forced opaque in the loop.
    const bool alpha = withAlpha && header.bitCount == 32;
    QImage image(static_cast<int>(header.width), static_cast<int>(rows),
                 alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    for (std::int64_t y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so the output is filled top-first from
        // the last stored row. With 4 rows, y = 0 reads source row 3.
        const std::int64_t source = header.height > 0 ? rows - 1 - y : y;
        const std::uint8_t* row = bits.data() + source * stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::int64_t x = 0; x < header.width; ++x) {
            const QRgb pixel = pixelAt(row, x, header, palette);
            // Without alpha, the top byte is forced to FF, so a 32-bit pixel's fourth byte cannot
            // make it transparent.
            out[x] = alpha ? pixel : (pixel | 0xFF000000u);
        }
    }
    if (alpha) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // The image rows are already top-first here; bottomUp only reports how the rows were stored.
    return {DibResult::Decoded, std::move(image), header.height > 0};
}

// A packed DIB has no offsets, so the size of its info part is found by reading the header and the
// table; the bytes after that are the bits.
DecodedDib decodePackedDib(std::span<const std::uint8_t> packed, std::uint64_t& pixelBudget) {
    ByteCursor cursor(packed);
    DibHeader header;
    if (!readHeader(cursor, header)) {
        return {};
    }
    std::vector<QRgb> palette;
    if (!readPalette(cursor, header, palette)) {
        return {};
    }
    if (header.bitCount > 8) {
        // Deeper bitmaps may still carry a table, for palette devices; it is skipped.
        cursor.skip(std::uint64_t{header.colorsUsed} * 4);
    }
    if (!cursor.ok()) {
        return {};
    }
    // infoSize covers the header, the masks and any table. decodeDib rereads that part and reads
    // the pixels from the bytes that follow.
    const std::size_t infoSize = cursor.position();
    return decodeDib(packed.first(infoSize), packed.subspan(infoSize), pixelBudget);
}

}  // namespace platform::metafile
