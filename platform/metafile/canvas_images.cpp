// Block transfers of bitmaps into a logical rectangle, mirrored when its extents are negative.
#include "platform/metafile/canvas.h"

namespace platform::metafile {
namespace {

// Only the four listed raster codes reach the painter as raster operations; every other code,
// plain source copy among them, draws with ordinary source-over blending.
QPainter::CompositionMode modeOf(std::uint32_t rop) {
    switch (rop) {
        case kRopSourceAnd:
            return QPainter::RasterOp_SourceAndDestination;
        case kRopSourcePaint:
            return QPainter::RasterOp_SourceOrDestination;
        case kRopSourceInvert:
            return QPainter::RasterOp_SourceXorDestination;
        case kRopNotSourceCopy:
            return QPainter::RasterOp_NotSource;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

void Canvas::drawImage(const QImage& image, const QRectF& source, const QRectF& box,
                       std::uint32_t rop) {
    // A zero-width or zero-height source would make the scales below a division by zero, so such a
    // transfer draws nothing.
    if (source.width() == 0 || source.height() == 0) {
        return;
    }
    // Maps the source rectangle onto the box, whatever the signs of either.
    const double sx = box.width() / source.width();
    const double sy = box.height() / source.height();
    // Example: source (0,0,10,10) into box (20,30,-40,20) gives sx -4, sy 2 and offset (20,30), so
    // source x 10 lands at x -20 and the image comes out mirrored horizontally.
    drawImage(image, source,
              QTransform(sx, 0, 0, sy, box.x() - source.x() * sx, box.y() - source.y() * sy), rop);
}

void Canvas::drawImage(const QImage& image, const QRectF& source, const QTransform& place,
                       std::uint32_t rop) {
    if (inPath_ || image.isNull() || source.width() == 0 || source.height() == 0) {
        return;
    }
    // Qt applies the left factor first: points go through the placement into logical space, then
    // to the target; the work charge uses the target bounds of the normalized source.
    const QTransform toTarget = place * logicalToTarget();
    if (!isUsableTransform(toTarget) || !spendWork(toTarget.mapRect(source.normalized()))) {
        return;
    }
    painter_.setTransform(toTarget);
    painter_.setCompositionMode(modeOf(rop));
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(source.normalized().topLeft(), image, source.normalized());
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace platform::metafile
