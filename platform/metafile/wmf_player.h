// Plays the records of a Windows metafile onto a canvas.
#pragma once

#include "platform/metafile/byte_cursor.h"
#include "platform/metafile/canvas.h"

#include <cstdint>

namespace platform::metafile {

class WmfPlayer {
  public:
    explicit WmfPlayer(Canvas& canvas) : canvas_(canvas) {}

    // Plays one record; `in` holds its parameters (after size and function), `words` its
    // size in 16-bit words. False when it is passed over because its contents fail a check or
    // its kind is not drawn, not read or unknown (failure() says why); the drawing goes on with
    // the state from before the record, and a failed object creation leaves its slot empty.
    bool play(std::uint16_t function, ByteCursor& in, std::uint32_t words);
    const char* failure() const { return failure_; }

  private:
    bool playRecord(std::uint16_t function, ByteCursor& in, std::uint32_t words);
    bool fail(const char* why) {
        failure_ = why;
        return false;
    }
    // The handlers of groups of record kinds; each returns what play() returns for the record.
    using Handler = bool (WmfPlayer::*)(std::uint16_t, ByteCursor&, std::uint32_t);
    // The handler of `function`'s kind; null for a kind no handler plays.
    static Handler handlerFor(std::uint16_t function);
    bool playState(std::uint16_t function, ByteCursor& in, std::uint32_t words);
    bool playObjects(std::uint16_t function, ByteCursor& in, std::uint32_t words);
    bool playClipping(std::uint16_t function, ByteCursor& in, std::uint32_t words);
    bool playShapes(std::uint16_t function, ByteCursor& in, std::uint32_t words);
    bool playText(std::uint16_t function, ByteCursor& in, std::uint32_t words);
    bool playBitmaps(std::uint16_t function, ByteCursor& in, std::uint32_t words);

    bool keepMapping(bool read, const DcState& before);
    bool create(GdiObject object);
    bool createFont(ByteCursor& in);
    bool readPoints(ByteCursor& in, std::size_t count, QPolygonF& points);
    bool textOut(ByteCursor& in);
    bool extTextOut(ByteCursor& in);
    const GdiRegion* region(std::uint16_t index) const;
    bool drawPackedDib(std::span<const std::uint8_t> packed, QRectF source, const QRectF& box,
                       std::uint32_t rop, bool sourceFromBottom);

    Canvas& canvas_;
    const char* failure_ = nullptr;
};

// Reads a rectangle stored as bottom, right, top, left.
QRectF readReversedBox(ByteCursor& in);
// Reads a point stored as y, x.
QPointF readReversedPoint(ByteCursor& in);
// Reads a rectangle stored as height, width and its top-left corner as y, x.
QRectF readReversedPlacement(ByteCursor& in);

}  // namespace platform::metafile
