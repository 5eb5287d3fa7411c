// The picture object: size and stretched drawing of bitmaps and metafiles.
#include "picture.h"

#include "metafile.h"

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
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, raster_);
    painter.restore();
}

}  // namespace platform
