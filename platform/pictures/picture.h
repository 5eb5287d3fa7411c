// A picture the program can show: empty, a raster bitmap or a metafile.
#pragma once

#include "platform/metafile/picture_error.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>
#include <string>

class QPainter;

namespace platform {

class ArrivingRows;
class Metafile;

// A value type: copies share the decoded data, which never changes after loading.
class Picture {
  public:
    Picture() = default;
    explicit Picture(QImage raster);
    // A raster decoded smaller than the picture's own `size` (a JPEG decoded at a reduced
    // scale): it is still placed and measured at that size.
    Picture(QImage raster, QSize size);
    // A raster whose rows a decoder is still writing on a thread of its own: drawing waits for the
    // rows it reads, and a failure of the decoder is raised (PictureError) where it is waited for.
    Picture(QImage raster, QSize size, std::shared_ptr<const ArrivingRows> arriving);
    explicit Picture(std::shared_ptr<const Metafile> metafile);

    bool isEmpty() const { return width() == 0 || height() == 0; }
    bool isRaster() const { return !raster_.isNull(); }
    bool isMetafile() const { return metafile_ != nullptr; }
    // Size in pixels; a metafile's at 96 dpi. 0 x 0 for an empty picture.
    int width() const;
    int height() const;

    // The bitmap of a raster picture (a null image otherwise), once it is decoded; it may be
    // smaller than width() x height().
    const QImage& raster() const;
    // Returns when every row is decoded; raises the decoder's PictureError if it failed. Pictures
    // decoded at once return at once.
    void awaitDecoding() const;
    const Metafile* metafile() const { return metafile_.get(); }

    // Draws the picture stretched into `target`: a raster picture with an area-averaging
    // resampler, a metafile as its own shapes only (what lies between them is left as it was).
    // `drawn` is told of the device's rows [first, last) once their pixels are final: for a raster
    // picture while it draws, from the threads that draw (each for rows of its own), otherwise
    // once at the end. Returns a note for the user when the picture was drawn only in part (a
    // metafile over its drawing work budget), otherwise an empty text.
    std::string draw(QPainter& painter, const QRect& target,
                     const std::function<void(int first, int last)>& drawn = {}) const;

  private:
    QImage raster_;
    QSize rasterSize_;
    std::shared_ptr<const ArrivingRows> arriving_;
    std::shared_ptr<const Metafile> metafile_;
};

}  // namespace platform
