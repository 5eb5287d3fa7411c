// The picture object: size and stretched drawing of bitmaps (area-averaged) and metafiles.
#include "picture.h"

#include "area_resampler.h"
#include "metafile.h"

#include <QPaintDevice>
#include <QPainter>

namespace platform {

Picture::Picture(QImage raster) : raster_(std::move(raster)) {}

Picture::Picture(std::shared_ptr<const Metafile> metafile) : metafile_(std::move(metafile)) {}

int Picture::width() const {
    if (metafile_) {
        return metafile_->width();
    }
    return raster_.width();
}

int Picture::height() const {
    if (metafile_) {
        return metafile_->height();
    }
    return raster_.height();
}

void Picture::draw(QPainter& painter, const QRect& target) const {
    if (isEmpty() || target.isEmpty()) {
        return;
    }
    if (metafile_) {
        painter.save();
        metafile_->play(painter, QRectF(target));
        painter.restore();
        return;
    }
    // Only the part that can show is resampled: a backdrop reaches beyond the bitmap's edges.
    QRect visible = target;
    if (painter.transform().isIdentity() && painter.device() != nullptr) {
        visible &= QRect(0, 0, painter.device()->width(), painter.device()->height());
    }
    const QImage scaled =
        ResampleArea(raster_, target.size(), visible.translated(-target.topLeft()));
    if (!scaled.isNull()) {
        painter.drawImage(visible.topLeft(), scaled);
    }
}

}  // namespace platform
