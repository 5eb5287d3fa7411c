// Enhanced block-transfer records: bit blocks, stretched blocks and device-independent bits.
#include "platform/metafile/emf_player.h"

#include "platform/metafile/emf_records.h"

namespace platform::metafile {
namespace {

// Each record starts with a bounds rectangle of four 32-bit values; it is read past.
constexpr std::size_t kBoundsSize = 16;
// A source transform of six 32-bit floats, not used here.
constexpr std::size_t kSourceTransformSize = 24;
// In the alpha format byte, this bit means the source pixels carry their own alpha.
constexpr std::uint8_t kSourceAlpha = 0x01;
// The raster operation code that leaves the destination as it is (MaskBlt's background).
constexpr std::uint32_t kKeepDestination = 0xAA;

}  // namespace

// Each handler reads its fields in the record's order, checks the cursor once, then draws. Types
// not listed go to fail.
bool EmfPlayer::playBitmaps(std::uint32_t type, ByteCursor& in) {
    switch (type) {
        case emr::kBitBlt:
            return bitBlt(in, false);
        case emr::kStretchBlt:
            return bitBlt(in, true);
        case emr::kStretchDiBits:
            return stretchDiBits(in);
        case emr::kSetDiBitsToDevice:
            return setDiBitsToDevice(in);
        case emr::kAlphaBlend:
            return alphaBlend(in);
        case emr::kTransparentBlt:
            return transparentBlt(in);
        case emr::kMaskBlt:
            return maskBlt(in);
        case emr::kPlgBlt:
            return plgBlt(in);
        default:
            return fail("unknown kind");
    }
}

// BitBlt and StretchBlt share one layout. Only StretchBlt adds a source size at the end, so BitBlt
// copies at the destination size.
bool EmfPlayer::bitBlt(ByteCursor& in, bool stretch) {
    in.skip(kBoundsSize);
    const QPointF dest = readPoint(in, false);
    const QPointF destSize = readPoint(in, false);
    const std::uint32_t rop = in.u32();
    const QPointF source = readPoint(in, false);
    in.skip(kSourceTransformSize + 4 + 4);  // source transform, background colour, usage
    const std::uint32_t infoOffset = in.u32();
    const std::uint32_t infoSize = in.u32();
    const std::uint32_t bitsOffset = in.u32();
    const std::uint32_t bitsSize = in.u32();
    const QPointF sourceSize = stretch ? readPoint(in, false) : destSize;
    // A read past the record's end shows up here once, and the record is not drawn.
    if (!in.ok()) {
        return false;
    }
    return blockTransfer(in, DibPlacement{infoOffset, infoSize, bitsOffset, bitsSize},
                         QRectF(source, QSizeF(sourceSize.x(), sourceSize.y())),
                         QRectF(dest, QSizeF(destSize.x(), destSize.y())), rop, false);
}

// StretchDIBits puts the source before the bitmap offsets, the raster operation after the usage
// field, and the destination size last.
bool EmfPlayer::stretchDiBits(ByteCursor& in) {
    in.skip(kBoundsSize);
    const QPointF dest = readPoint(in, false);
    const QPointF source = readPoint(in, false);
    const QPointF sourceSize = readPoint(in, false);
    const std::uint32_t infoOffset = in.u32();
    const std::uint32_t infoSize = in.u32();
    const std::uint32_t bitsOffset = in.u32();
    const std::uint32_t bitsSize = in.u32();
    in.u32();  // colour usage
    const std::uint32_t rop = in.u32();
    const QPointF destSize = readPoint(in, false);
    if (!in.ok()) {
        return false;
    }
    // Unlike the block records, this passes true for sourceFromBottom.
    return blockTransfer(in, DibPlacement{infoOffset, infoSize, bitsOffset, bitsSize},
                         QRectF(source, QSizeF(sourceSize.x(), sourceSize.y())),
                         QRectF(dest, QSizeF(destSize.x(), destSize.y())), rop, true);
}

// A record without a bitmap paints the destination with the brush through the raster operation.
bool EmfPlayer::blockTransfer(ByteCursor& in, const DibPlacement& dib, const QRectF& source,
                              const QRectF& box, std::uint32_t rop, bool sourceFromBottom) {
    // A zero info size means the record has no bitmap; patternBlt fills the box with the brush
    // through rop.
    if (dib.infoSize == 0) {
        canvas_.patternBlt(box, rop);
        return true;
    }
    return drawDib(in.bytes(), dib.infoOffset, dib.infoSize, dib.bitsOffset, dib.bitsSize, source,
                   box, rop, false, sourceFromBottom);
}

// Uses one size for both source and destination, so there is no scaling, and the raster operation
// is always a source copy.
bool EmfPlayer::setDiBitsToDevice(ByteCursor& in) {
    in.skip(kBoundsSize);
    const QPointF dest = readPoint(in, false);
    const QPointF source = readPoint(in, false);
    const QPointF size = readPoint(in, false);
    const std::uint32_t infoOffset = in.u32();
    const std::uint32_t infoSize = in.u32();
    const std::uint32_t bitsOffset = in.u32();
    const std::uint32_t bitsSize = in.u32();
    if (!in.ok()) {
        return false;
    }
    const QSizeF extent(size.x(), size.y());
    return drawDib(in.bytes(), infoOffset, infoSize, bitsOffset, bitsSize, QRectF(source, extent),
                   QRectF(dest, extent), kRopSourceCopy, false, true);
}

bool EmfPlayer::alphaBlend(ByteCursor& in) {
    in.skip(kBoundsSize);
    const QPointF dest = readPoint(in, false);
    const QPointF destSize = readPoint(in, false);
    // Blend operation and flags, ignored.
    in.u8();
    in.u8();
    const std::uint8_t constantAlpha = in.u8();
    const std::uint8_t format = in.u8();
    const QPointF source = readPoint(in, false);
    in.skip(kSourceTransformSize + 4 + 4);
    const std::uint32_t infoOffset = in.u32();
    const std::uint32_t infoSize = in.u32();
    const std::uint32_t bitsOffset = in.u32();
    const std::uint32_t bitsSize = in.u32();
    const QPointF sourceSize = readPoint(in, false);
    if (!in.ok()) {
        return false;
    }
    // The constant alpha fades the whole image; for example, 128 gives about 0.5. Opacity is set
    // back to 1 after the draw, whether it succeeded or not, so later records are not faded.
    canvas_.setOpacity(constantAlpha / 255.0);
    const bool ok = drawDib(in.bytes(), infoOffset, infoSize, bitsOffset, bitsSize,
                            QRectF(source, QSizeF(sourceSize.x(), sourceSize.y())),
                            QRectF(dest, QSizeF(destSize.x(), destSize.y())), kRopSourceCopy,
                            (format & kSourceAlpha) != 0, false);
    canvas_.setOpacity(1);
    return ok;
}

// Pixels of the transparent colour are left out; the rest is copied.
bool EmfPlayer::transparentBlt(ByteCursor& in) {
    in.skip(kBoundsSize);
    const QPointF dest = readPoint(in, false);
    const QPointF destSize = readPoint(in, false);
    const QRgb transparent = colorFromRef(in.u32()).rgb();
    const QPointF source = readPoint(in, false);
    in.skip(kSourceTransformSize + 4 + 4);
    const DibPlacement placement{in.u32(), in.u32(), in.u32(), in.u32()};
    const QPointF sourceSize = readPoint(in, false);
    DecodedDib dib;
    if (!in.ok() || !readDib(in.bytes(), placement, false, dib)) {
        return false;
    }
    QImage image = dib.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to FF on the pixel before it is compared with the colour from
            // colorFromRef(...).rgb(), so red, green and blue decide the match.
            if ((row[x] | 0xFF000000u) == transparent) {
                // 0 is transparent black, which stays 0 after the premultiplied conversion.
                row[x] = 0;
            }
        }
    }
    canvas_.drawImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      QRectF(source, QSizeF(sourceSize.x(), sourceSize.y())),
                      QRectF(dest, QSizeF(destSize.x(), destSize.y())), kRopSourceCopy);
    return true;
}

// The foreground raster operation where the mask holds 1; where it holds 0 only a background
// operation that keeps the destination is drawn.
bool EmfPlayer::maskBlt(ByteCursor& in) {
    in.skip(kBoundsSize);
    const QPointF dest = readPoint(in, false);
    const QPointF destSize = readPoint(in, false);
    const std::uint32_t rop = in.u32();
    const QPointF source = readPoint(in, false);
    in.skip(kSourceTransformSize + 4 + 4);
    const DibPlacement placement{in.u32(), in.u32(), in.u32(), in.u32()};
    const QPointF maskOrigin = readPoint(in, false);
    in.u32();  // mask colour usage
    const DibPlacement mask{in.u32(), in.u32(), in.u32(), in.u32()};
    if (!in.ok()) {
        return false;
    }
    // The low three bytes hold the foreground operation; the high byte is the background operation
    // used where the mask is 0.
    const std::uint32_t foreground = rop & 0x00FFFFFF;
    const QRectF box(dest, QSizeF(destSize.x(), destSize.y()));
    // Without a mask the record is an ordinary block transfer with the foreground operation.
    if (mask.infoSize == 0) {
        return blockTransfer(in, placement, QRectF(source, box.size()), box, foreground, false);
    }
    // Only a background operation that keeps the destination can be shown by masking pixels out;
    // any other combination is not drawn.
    if ((rop >> 24) != kKeepDestination || placement.infoSize == 0) {
        return fail("raster operation not drawn");
    }
    DecodedDib dib;
    if (!readDib(in.bytes(), placement, false, dib) ||
        !applyMask(in.bytes(), mask, maskOrigin.toPoint(), source.toPoint(), dib.image)) {
        return false;
    }
    canvas_.drawImage(dib.image, QRectF(source, box.size()), box, foreground);
    return true;
}

// The source rectangle onto the parallelogram of three corners: upper left, upper right, lower
// left.
bool EmfPlayer::plgBlt(ByteCursor& in) {
    in.skip(kBoundsSize);
    const QPointF upperLeft = readPoint(in, false);
    const QPointF upperRight = readPoint(in, false);
    const QPointF lowerLeft = readPoint(in, false);
    const QPointF source = readPoint(in, false);
    const QPointF size = readPoint(in, false);
    in.skip(kSourceTransformSize + 4 + 4);
    const DibPlacement placement{in.u32(), in.u32(), in.u32(), in.u32()};
    const QPointF maskOrigin = readPoint(in, false);
    in.u32();  // mask colour usage
    const DibPlacement mask{in.u32(), in.u32(), in.u32(), in.u32()};
    DecodedDib dib;
    // A zero source size would divide by zero below, so the record is refused.
    if (!in.ok() || size.x() == 0 || size.y() == 0 || !readDib(in.bytes(), placement, false, dib)) {
        return false;
    }
    if (mask.infoSize != 0 &&
        !applyMask(in.bytes(), mask, maskOrigin.toPoint(), source.toPoint(), dib.image)) {
        return false;
    }
    // across is how far the destination moves for one source column, and down for one source row.
    // For example, upperLeft (10,10), upperRight (110,10) and a width of 50 give across (2,0).
    const QPointF across = (upperRight - upperLeft) / size.x();
    const QPointF down = (lowerLeft - upperLeft) / size.y();
    // Chosen so that source pixel (source.x, source.y) lands on upperLeft: origin +
    // across*source.x + down*source.y equals upperLeft.
    const QPointF origin = upperLeft - across * source.x() - down * source.y();
    // QTransform takes across as the image of the x axis and down as the image of the y axis, then
    // the translation.
    canvas_.drawImage(
        dib.image, QRectF(source, QSizeF(size.x(), size.y())),
        QTransform(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y()),
        kRopSourceCopy);
    return true;
}

}  // namespace platform::metafile
