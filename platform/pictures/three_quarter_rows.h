// Shrinking decoded rows to three quarters of their width and height as they arrive.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The length of `length` pixels shrunk to three quarters, rounded up (as the decoder rounds its
// own scales): 1, 2, 3, 3 for 1 to 4, then 3 more for every 4 more.
int ThreeQuarterLength(int length);

// Area averaging from four pixels to three along both axes: each output pixel covers four thirds
// of a source pixel and mixes at most two of them with the weights 3:1, 2:2 or 1:3 (an output
// pixel past the last whole group takes what is left of the source). Rows of `width` pixels of
// `channels` bytes (1 or 3) go in four at a time; their three (or fewer at the picture's end)
// shrunk rows come out. The results are exact area averages rounded to the nearest value.
class ThreeQuarterRows {
  public:
    ThreeQuarterRows(int width, int channels);

    // Shrinks `count` (1 to 4) rows into ThreeQuarterLength(count) rows of
    // ThreeQuarterLength(width) pixels.
    void Shrink(const std::uint8_t* const* rows, int count, std::uint8_t* const* shrunk);

  private:
    int width_;
    int channels_;
    std::vector<std::uint16_t> mixed_;
};

}  // namespace platform
