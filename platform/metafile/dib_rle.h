// Run-length compressed bitmaps (4 and 8 bits per pixel).
#pragma once

#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

namespace platform::metafile {

// Decodes the runs in `bits` into `image` (ARGB32, already sized to the bitmap, rows top first;
// the runs start at the bottom row). Pixels no run reaches (after a delta or an early end of
// line) stay transparent, so the destination shows through them as it does on the system the
// format comes from. Runs that reach past a row's end or past the top are cut off; the data
// end without an end-of-bitmap mark ends the picture where it stops.
void decodeRunLengths(std::span<const std::uint8_t> bits, bool fourBits,
                      const std::vector<QRgb>& palette, QImage& image);

}  // namespace platform::metafile
