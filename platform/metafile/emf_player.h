// Plays the records of an enhanced metafile onto a canvas.
#pragma once

#include "platform/metafile/byte_cursor.h"
#include "platform/metafile/canvas.h"
#include "platform/metafile/dib.h"

#include <cstdint>
#include <span>

namespace platform::metafile {

class EmfPlayer {
  public:
    explicit EmfPlayer(Canvas& canvas) : canvas_(canvas) {}

    // Plays one whole record (type and size included); false when it is passed over because
    // its contents fail a check or its kind is not drawn (failure() says why). The drawing goes
    // on with the state from before the record; an object it should have made leaves its slot
    // empty.
    bool play(std::uint32_t type, std::span<const std::uint8_t> record);
    const char* failure() const { return failure_; }

  private:
    bool playRecord(std::uint32_t type, std::span<const std::uint8_t> record);
    bool fail(const char* why) {
        failure_ = why;
        return false;
    }
    bool store(std::uint32_t index, GdiObject object);
    // The handlers of groups of record kinds; each returns what play() returns for the record.
    using Handler = bool (EmfPlayer::*)(std::uint32_t, ByteCursor&);
    // The handler of `type`'s kind; null for a kind no handler plays.
    static Handler handlerFor(std::uint32_t type);
    bool playState(std::uint32_t type, ByteCursor& in);
    bool playMapping(std::uint32_t type, ByteCursor& in);
    bool playObjects(std::uint32_t type, ByteCursor& in);
    bool playClipping(std::uint32_t type, ByteCursor& in);
    bool playShapes(std::uint32_t type, ByteCursor& in);
    bool playPolys(std::uint32_t type, ByteCursor& in);
    bool playPaths(std::uint32_t type, ByteCursor& in);
    bool playRegions(std::uint32_t type, ByteCursor& in);
    bool playText(std::uint32_t type, ByteCursor& in);
    bool playBitmaps(std::uint32_t type, ByteCursor& in);
    bool playGradients(std::uint32_t type, ByteCursor& in);

    bool createPen(ByteCursor& in);
    bool createExtPen(ByteCursor& in);
    bool createBrush(ByteCursor& in);
    bool createPatternBrush(ByteCursor& in, bool monochrome);
    bool createFont(ByteCursor& in);
    bool selectObject(std::uint32_t index);
    bool readPolygon(ByteCursor& in, bool small, QPolygonF& points);
    bool readPolyPolygon(ByteCursor& in, bool small, std::vector<QPolygonF>& polygons);
    bool textOut(ByteCursor& in, bool wide);
    bool smallTextOut(ByteCursor& in);
    bool bitBlt(ByteCursor& in, bool stretch);
    bool stretchDiBits(ByteCursor& in);
    bool setDiBitsToDevice(ByteCursor& in);
    bool alphaBlend(ByteCursor& in);
    // Where a record keeps its bitmap's header and bits, as offsets from the record's start.
    struct DibPlacement {
        std::uint32_t infoOffset;
        std::uint32_t infoSize;
        std::uint32_t bitsOffset;
        std::uint32_t bitsSize;
    };
    bool transparentBlt(ByteCursor& in);
    bool maskBlt(ByteCursor& in);
    bool plgBlt(ByteCursor& in);
    // Decodes a record's bitmap; false (with the reason) when it cannot be drawn.
    bool readDib(std::span<const std::uint8_t> record, const DibPlacement& placement, bool alpha,
                 DecodedDib& dib);
    // Makes the pixels of `image` transparent where the record's 1-bit mask, placed at
    // `maskOrigin` over the source origin `source`, holds 0; false when the mask cannot be read.
    bool applyMask(std::span<const std::uint8_t> record, const DibPlacement& mask,
                   QPoint maskOrigin, QPoint source, QImage& image);
    bool blockTransfer(ByteCursor& in, const DibPlacement& dib, const QRectF& source,
                       const QRectF& box, std::uint32_t rop, bool sourceFromBottom);
    bool drawDib(std::span<const std::uint8_t> record, std::uint32_t infoOffset,
                 std::uint32_t infoSize, std::uint32_t bitsOffset, std::uint32_t bitsSize,
                 const QRectF& source, const QRectF& box, std::uint32_t rop, bool alpha,
                 bool sourceFromBottom);

    Canvas& canvas_;
    const char* failure_ = nullptr;
};

// Reads a point pair of 32-bit or 16-bit coordinates.
QPointF readPoint(ByteCursor& in, bool small);
QRectF readBox(ByteCursor& in);

}  // namespace platform::metafile
