// Enhanced records that create pens, brushes and fonts.
#include "platform/metafile/emf_player.h"

#include "platform/metafile/dib.h"

namespace platform::metafile {
namespace {

// The style numbers carried by brush records; brushOf maps only 1 and 2 to special kinds.
enum BrushStyle : std::uint32_t { kBrushSolid = 0, kBrushNull = 1, kBrushHatched = 2 };
// User dash styles hold at most this many entries.
constexpr std::uint32_t kMaxStyleEntries = 16;
// The face name is a fixed run of this many UTF-16 units; createFont stops earlier at the first
// zero unit.
constexpr std::size_t kFaceNameChars = 32;

// Any style other than null or hatched, unknown numbers included, falls through to a solid brush
// of the record's colour; the hatch index is kept only for hatched brushes.
GdiBrush brushOf(std::uint32_t style, std::uint32_t color, std::uint32_t hatch) {
    switch (style) {
        case kBrushNull:
            return GdiBrush{BrushKind::Null, colorFromRef(color), 0, {}};
        case kBrushHatched:
            return GdiBrush{BrushKind::Hatched, colorFromRef(color), hatch, {}};
        default:
            return GdiBrush{BrushKind::Solid, colorFromRef(color), 0, {}};
    }
}

// Checks that `size` bytes at `offset` lie inside the record and returns them.
std::span<const std::uint8_t> slice(std::span<const std::uint8_t> record, std::uint32_t offset,
                                    std::uint32_t size, bool& ok) {
    // The sum is taken in 64 bits so that a large offset plus a size cannot wrap round and pass
    // the check. `ok` is only ever cleared, so several slices can share one flag and be tested
    // once.
    if (std::uint64_t{offset} + size > record.size()) {
        ok = false;
        return {};
    }
    return record.subspan(offset, size);
}

// A monochrome brush's own colour table is not used: its two entries become black and white, so
// that the pattern's bits can be coloured when it is drawn.
void blackAndWhitePalette(std::vector<std::uint8_t>& header) {
    ByteCursor cursor(header);
    const std::uint32_t headerSize = cursor.u32();
    // Nothing is written when the header is too short to hold its own size, or leaves fewer than 8
    // bytes after that size for the two palette entries; the header then keeps the colours it
    // carries.
    if (!cursor.ok() || headerSize > header.size() || header.size() - headerSize < 8) {
        return;
    }
    // Written at the header's declared size, where the colour table starts: entry 0 becomes black
    // and entry 1 white.
    const std::uint8_t entries[8] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
    std::copy(std::begin(entries), std::end(entries), header.begin() + headerSize);
}

}  // namespace

bool EmfPlayer::createPen(ByteCursor& in) {
    const std::uint32_t index = in.u32();
    GdiPen pen;
    pen.style = in.u32();
    pen.width = in.i32();
    // Only the x part of the pen width counts; the y part is read past.
    in.i32();
    pen.color = colorFromRef(in.u32());
    // A negative width fails the record, and play() then empties the slot at this index.
    if (!in.ok() || pen.width < 0) {
        return false;
    }
    return store(index, pen);
}

bool EmfPlayer::createExtPen(ByteCursor& in) {
    const std::uint32_t index = in.u32();
    in.skip(16);  // a pattern bitmap for the pen's brush; pens draw in their colour here
    GdiPen pen;
    pen.style = in.u32();
    pen.width = in.u32();
    const std::uint32_t brushStyle = in.u32();
    pen.color = colorFromRef(in.u32());
    // The brush hatch is read past.
    in.u32();
    const std::uint32_t entries = in.u32();
    // The count is checked before any entry is read, so the loop never pushes more than 16
    // entries; a record too short for its entries still fails through in.ok() below.
    if (!in.ok() || entries > kMaxStyleEntries) {
        return false;
    }
    for (std::uint32_t i = 0; i < entries; ++i) {
        pen.dashes.push_back(in.u32());
    }
    // A pen whose brush is null draws nothing: its style bits become the null style, while the
    // bits outside kPenStyleMask are kept.
    if (brushStyle == kBrushNull) {
        pen.style = (pen.style & ~kPenStyleMask) | kPenNull;
    }
    return in.ok() && store(index, pen);
}

bool EmfPlayer::createBrush(ByteCursor& in) {
    const std::uint32_t index = in.u32();
    const std::uint32_t style = in.u32();
    const std::uint32_t color = in.u32();
    const std::uint32_t hatch = in.u32();
    return in.ok() && store(index, brushOf(style, color, hatch));
}

bool EmfPlayer::createPatternBrush(ByteCursor& in, bool monochrome) {
    const std::uint32_t index = in.u32();
    in.u32();  // colour usage
    const std::uint32_t infoOffset = in.u32();
    const std::uint32_t infoSize = in.u32();
    const std::uint32_t bitsOffset = in.u32();
    const std::uint32_t bitsSize = in.u32();
    // ok starts from the cursor's state, so a record too short for its six fields fails even when
    // the slices would fit.
    bool ok = in.ok();
    const auto info = slice(in.bytes(), infoOffset, infoSize, ok);
    const auto bits = slice(in.bytes(), bitsOffset, bitsSize, ok);
    if (!ok) {
        return false;
    }
    // A copy is made because the monochrome palette is written into it; the record's own bytes are
    // not changed.
    std::vector<std::uint8_t> header(info.begin(), info.end());
    if (monochrome) {
        blackAndWhitePalette(header);
    }
    DecodedDib dib = decodeDib(header, bits, canvas_.pixelBudget());
    if (dib.result == DibResult::Damaged) {
        return false;
    }
    // A bitmap with any result other than Damaged or Decoded, such as an unsupported compression,
    // still stores a grey solid brush, so a later selection of this index finds an object.
    GdiBrush brush{BrushKind::Solid, Qt::gray, 0, {}};
    if (dib.result == DibResult::Decoded) {
        // Monochrome patterns are stored as MonoPattern with black as their colour.
        brush = GdiBrush{monochrome ? BrushKind::MonoPattern : BrushKind::Pattern, Qt::black, 0,
                         std::move(dib.image)};
    }
    return store(index, std::move(brush));
}

bool EmfPlayer::createFont(ByteCursor& in) {
    const std::uint32_t index = in.u32();
    GdiFont font;
    font.height = in.i32();
    font.width = in.i32();
    font.escapement = in.i32();
    // Orientation is read past; after the three style bytes, the five bytes for character set,
    // precisions, quality and pitch are skipped.
    in.i32();
    font.weight = in.i32();
    font.italic = in.u8() != 0;
    font.underline = in.u8() != 0;
    font.strikeOut = in.u8() != 0;
    in.skip(5);
    QString face;
    // At most 32 units are read, so a name that fills every unit has no terminator and is kept
    // whole.
    for (std::size_t i = 0; i < kFaceNameChars; ++i) {
        const char16_t unit = in.u16();
        if (unit == 0) {
            break;
        }
        face.append(QChar(unit));
    }
    font.face = face;
    return in.ok() && store(index, std::move(font));
}

bool EmfPlayer::readDib(std::span<const std::uint8_t> record, const DibPlacement& placement,
                        bool alpha, DecodedDib& dib) {
    // Both slices share one flag, so either one lying outside the record fails the read. A slice
    // failure sets no reason, and play() then reports a field out of range.
    bool ok = true;
    const auto info = slice(record, placement.infoOffset, placement.infoSize, ok);
    const auto bits = slice(record, placement.bitsOffset, placement.bitsSize, ok);
    if (!ok) {
        return false;
    }
    dib = decodeDib(info, bits, canvas_.pixelBudget(), alpha);
    if (dib.result == DibResult::Unsupported) {
        return fail("bitmap compression not read");
    }
    if (dib.result == DibResult::Damaged) {
        return fail("bitmap damaged or over the pixel caps");
    }
    return true;
}

bool EmfPlayer::applyMask(std::span<const std::uint8_t> record, const DibPlacement& mask,
                          QPoint maskOrigin, QPoint source, QImage& image) {
    bool ok = true;
    const auto info = slice(record, mask.infoOffset, mask.infoSize, ok);
    const auto bits = slice(record, mask.bitsOffset, mask.bitsSize, ok);
    if (!ok) {
        return false;
    }
    std::vector<std::uint8_t> header(info.begin(), info.end());
    // The mask's palette is forced to black and white, so the red channel below reads 0 for clear
    // bits and 255 for set ones.
    blackAndWhitePalette(header);
    const DecodedDib decoded = decodeDib(header, bits, canvas_.pixelBudget());
    // Unlike a pattern brush, a mask that decodes to anything but Decoded fails the record.
    if (decoded.result != DibResult::Decoded) {
        return fail("mask bitmap damaged or not read");
    }
    // In non-premultiplied ARGB32 a pixel is made fully transparent by writing 0; the image is
    // converted back after the loop.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Image pixel (x, y) reads mask pixel (x + shift.x, y + shift.y). For example, a mask origin
    // of (5, 0) over source (2, 0) gives a shift of (3, 0), so image column 0 reads mask column 3.
    const QPoint shift = maskOrigin - source;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QPoint at(x + shift.x(), y + shift.y());
            // Outside the mask counts as 0: the destination stays.
            if (!decoded.image.rect().contains(at) || qRed(decoded.image.pixel(at)) < 128) {
                row[x] = 0;
            }
        }
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

bool EmfPlayer::drawDib(std::span<const std::uint8_t> record, std::uint32_t infoOffset,
                        std::uint32_t infoSize, std::uint32_t bitsOffset, std::uint32_t bitsSize,
                        const QRectF& source, const QRectF& box, std::uint32_t rop, bool alpha,
                        bool sourceFromBottom) {
    DecodedDib dib;
    if (!readDib(record, DibPlacement{infoOffset, infoSize, bitsOffset, bitsSize}, alpha, dib)) {
        return false;
    }
    QRectF from = source;
    // For example, in a 100-row bottom-up bitmap a source at y 10 with height 20 moves to y 100 -
    // 10 - 20 = 70 counted from the top.
    if (dib.bottomUp && sourceFromBottom) {
        // Device-independent source rows count from the bottom of a bottom-up bitmap.
        from.moveTop(dib.image.height() - source.y() - source.height());
    }
    canvas_.drawImage(dib.image, from, box, rop);
    return true;
}

}  // namespace platform::metafile
