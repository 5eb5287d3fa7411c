// Enhanced block-transfer records: bit blocks, stretched blocks and device-independent bits.
#include "platform/metafile/emf_player.h"

#include "platform/metafile/emf_records.h"

namespace platform::metafile {
namespace {

constexpr std::size_t kBoundsSize = 16;
constexpr std::size_t kSourceTransformSize = 24;
constexpr std::uint8_t kSourceAlpha = 0x01;

}  // namespace

bool EmfPlayer::playBitmaps(std::uint32_t type, ByteCursor& in, bool& handled) {
    handled = true;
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
        default:
            handled = false;
            return true;
    }
}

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
    if (!in.ok()) {
        return false;
    }
    return blockTransfer(in, DibPlacement{infoOffset, infoSize, bitsOffset, bitsSize},
                         QRectF(source, QSizeF(sourceSize.x(), sourceSize.y())),
                         QRectF(dest, QSizeF(destSize.x(), destSize.y())), rop, false);
}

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
    return blockTransfer(in, DibPlacement{infoOffset, infoSize, bitsOffset, bitsSize},
                         QRectF(source, QSizeF(sourceSize.x(), sourceSize.y())),
                         QRectF(dest, QSizeF(destSize.x(), destSize.y())), rop, true);
}

// A record without a bitmap paints the destination with the brush through the raster operation.
bool EmfPlayer::blockTransfer(ByteCursor& in, const DibPlacement& dib, const QRectF& source,
                              const QRectF& box, std::uint32_t rop, bool sourceFromBottom) {
    if (dib.infoSize == 0) {
        canvas_.patternBlt(box, rop);
        return true;
    }
    return drawDib(in.bytes(), dib.infoOffset, dib.infoSize, dib.bitsOffset, dib.bitsSize, source,
                   box, rop, false, sourceFromBottom);
}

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
    canvas_.setOpacity(constantAlpha / 255.0);
    const bool ok = drawDib(in.bytes(), infoOffset, infoSize, bitsOffset, bitsSize,
                            QRectF(source, QSizeF(sourceSize.x(), sourceSize.y())),
                            QRectF(dest, QSizeF(destSize.x(), destSize.y())), kRopSourceCopy,
                            (format & kSourceAlpha) != 0, false);
    canvas_.setOpacity(1);
    return ok;
}

}  // namespace platform::metafile
