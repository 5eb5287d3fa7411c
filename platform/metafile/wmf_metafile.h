// A placeable Windows metafile: the placeable header, the metafile header and the records.
#pragma once

#include "platform/metafile/metafile.h"

#include <QRectF>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::metafile {

class Canvas;
class WmfPlayer;

class WmfMetafile : public Metafile {
  public:
    // Reads both headers; raises PictureError unless the data are a placeable metafile with a
    // valid checksum.
    explicit WmfMetafile(std::span<const std::uint8_t> data);

    int width() const override { return width_; }
    int height() const override { return height_; }
    PlayReport play(QPainter& painter, const QRectF& target) const override;
    std::string describe() const override;

  private:
    // Plays the records up to the end record; returns why drawing stopped before it, or empty.
    std::string playRecords(WmfPlayer& player, const Canvas& canvas, PlayReport& report) const;

    std::vector<std::uint8_t> records_;  // from the first record to the end of the data
    QRectF bounds_;                      // logical units
    std::uint16_t objects_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform::metafile
