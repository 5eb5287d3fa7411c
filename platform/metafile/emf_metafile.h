// An enhanced metafile: its header's frame and device, and its records.
#pragma once

#include "platform/metafile/metafile.h"

#include <QRectF>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform::metafile {

class EmfMetafile : public Metafile {
  public:
    // True when the data announce an enhanced metafile (more than 100 bytes, a first record of
    // type 1 with the signature at offset 40).
    static bool isEnhanced(std::span<const std::uint8_t> data);
    // Reads the header; raises PictureError when it is inconsistent.
    explicit EmfMetafile(std::span<const std::uint8_t> data);

    int width() const override { return width_; }
    int height() const override { return height_; }
    PlayReport play(QPainter& painter, const QRectF& target) const override;
    std::string describe() const override;

  private:
    // Calls `visit` with each record after the header, up to the end record, a broken record
    // frame or the record cap; a visit that returns false ends the walk. Returns why the walk
    // ended before the end record, or an empty text.
    using RecordVisitor = std::function<bool(std::uint32_t, std::span<const std::uint8_t>)>;
    std::string forEachRecord(const RecordVisitor& visit) const;

    std::vector<std::uint8_t> data_;
    QRectF frameInDevice_;
    double pixelsPerMmX_ = 0;
    double pixelsPerMmY_ = 0;
    std::uint32_t handles_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::metafile
