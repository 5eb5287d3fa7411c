// Device-independent bitmaps as records embed them: a header, a colour table and the pixels.
#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace platform::metafile {

enum class DibResult { Decoded, Unsupported, Damaged };

struct DecodedDib {
    DibResult result = DibResult::Damaged;
    QImage image;          // RGB32, or ARGB32 premultiplied when `withAlpha` asked for it
    bool bottomUp = true;  // rows were stored bottom row first
};

// Decodes a whole JPEG file into a bitmap, or gives a null image when it cannot. The picture
// library, which holds the JPEG decoder, sets it; until then JPEG bitmaps are Unsupported.
using JpegDecoder = QImage (*)(std::span<const std::uint8_t> data);
void setJpegDecoder(JpegDecoder decoder);

// Decodes the bitmap described by `info` (header and colour table) with pixels in `bits`.
// Every dimension is checked against `pixelBudget`, which is reduced by the bitmap's size;
// compressed forms the player does not read are Unsupported, inconsistent ones Damaged. A JPEG or
// PNG bitmap (bit count 0) holds the file in `bits`, `biSizeImage` bytes of it.
DecodedDib decodeDib(std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits,
                     std::uint64_t& pixelBudget, bool withAlpha = false);

// A bitmap that is its own info and bits (a packed DIB), as Windows metafiles store them.
DecodedDib decodePackedDib(std::span<const std::uint8_t> packed, std::uint64_t& pixelBudget);

}  // namespace platform::metafile
