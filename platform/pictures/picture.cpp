// The picture object: size and stretched drawing of bitmaps (area-averaged) and metafiles.
#include "platform/pictures/picture.h"

#include "platform/metafile/dib.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/area_resampler.h"
#include "platform/pictures/arriving_rows.h"
#include "platform/pictures/jpeg_decoder.h"

#include <QPaintDevice>
#include <QPainter>

#include <exception>

namespace platform {
namespace {

// The JPEG bitmaps inside metafile records, through the program's own decoder.
QImage DecodeEmbeddedJpeg(std::span<const std::uint8_t> data) {
    // Any failure, memory included, leaves the one bitmap out; the drawing goes on.
    try {
        return DecodeJpeg(data).raster();
    } catch (const std::exception&) {
        return {};
    }
}

// The painter's image when an opaque picture may be written straight into its pixels: a 32-bit
// image of its own (not shared), no transformation, clipping, opacity or blending in the way.
QImage* PlainImageDevice(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    const bool plainFormat =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32;
    const bool plainPainter = painter.transform().isIdentity() && !painter.hasClipping() &&
                              painter.opacity() == 1.0 &&
                              painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    return plainFormat && plainPainter && image->isDetached() ? image : nullptr;
}

// The device rows under `target` at once, for drawing that is not done row by row.
void TellDrawn(const QPainter& painter, const QRect& target,
               const std::function<void(int, int)>& drawn) {
    if (!drawn) {
        return;
    }
    QRect rows = target;
    if (painter.device() != nullptr) {
        rows &= QRect(0, 0, painter.device()->width(), painter.device()->height());
    }
    if (!rows.isEmpty()) {
        drawn(rows.top(), rows.bottom() + 1);
    }
}

}  // namespace

Picture::Picture(QImage raster) : raster_(std::move(raster)), rasterSize_(raster_.size()) {}

Picture::Picture(QImage raster, QSize size) : raster_(std::move(raster)), rasterSize_(size) {}

Picture::Picture(QImage raster, QSize size, std::shared_ptr<const ArrivingRows> arriving)
    : raster_(std::move(raster)), rasterSize_(size), arriving_(std::move(arriving)) {}

Picture::Picture(std::shared_ptr<const Metafile> metafile) : metafile_(std::move(metafile)) {
    metafile::setJpegDecoder(&DecodeEmbeddedJpeg);
}

int Picture::width() const {
    if (metafile_) {
        return metafile_->width();
    }
    return raster_.isNull() ? 0 : rasterSize_.width();
}

int Picture::height() const {
    if (metafile_) {
        return metafile_->height();
    }
    return raster_.isNull() ? 0 : rasterSize_.height();
}

const QImage& Picture::raster() const {
    awaitDecoding();
    return raster_;
}

void Picture::awaitDecoding() const {
    if (arriving_) {
        arriving_->WaitForAll();
    }
}

std::string Picture::draw(QPainter& painter, const QRect& target,
                          const std::function<void(int, int)>& drawn) const {
    if (isEmpty() || target.isEmpty()) {
        return {};
    }
    if (metafile_) {
        painter.save();
        const PlayReport report = metafile_->play(painter, QRectF(target));
        painter.restore();
        TellDrawn(painter, target, drawn);
        return report.overBudget ? "drawn in part: " + report.stopped : std::string();
    }
    // Only the part that can show is resampled: a backdrop reaches beyond the bitmap's edges.
    QRect visible = target;
    if (painter.transform().isIdentity() && painter.device() != nullptr) {
        visible &= QRect(0, 0, painter.device()->width(), painter.device()->height());
    }
    if (visible.isEmpty()) {
        return {};
    }
    const QRect part = visible.translated(-target.topLeft());
    if (QImage* device = PlainImageDevice(painter)) {
        ResampleAreaInto(raster_, target.size(), part, *device, visible.topLeft(), arriving_.get(),
                         drawn);
        return {};
    }
    const QImage scaled = ResampleArea(raster_, target.size(), part, arriving_.get());
    if (!scaled.isNull()) {
        painter.drawImage(visible.topLeft(), scaled);
    }
    TellDrawn(painter, target, drawn);
    return {};
}

}  // namespace platform
