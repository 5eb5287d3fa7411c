// What one metafile may cost when it is played: hostile files are cut off at these caps.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::metafile {

// Records drawn per play; real drawings stay far below (art exports hold tens of thousands).
inline constexpr std::size_t kMaxRecords = 1'000'000;
// Points of all shapes of one play, counted as they are read.
inline constexpr std::uint64_t kMaxPoints = 8'000'000;
// Pixels of one bitmap, and of all bitmaps of one play together.
inline constexpr std::uint64_t kMaxBitmapPixels = 64ull * 1024 * 1024;
inline constexpr std::uint64_t kMaxTotalBitmapPixels = 256ull * 1024 * 1024;
// Characters of all text of one play.
inline constexpr std::uint64_t kMaxTextCharacters = 1'000'000;
// Nested SaveDC levels.
inline constexpr std::size_t kMaxSaveDepth = 256;
// Slots of the object table.
inline constexpr std::size_t kMaxObjects = 65'535;
// Work of one play: the target pixels that fills, strokes, blits and text touch (each operation's
// bounds cut to the target), summed over the records. The budget is this many times the target's
// pixels, counted as at least 512 x 512: room for 256 records that each cover the whole picture,
// far above what drawings need (layered art covers its picture a few dozen times), while 10,000
// full-picture ellipses drawn with a wide pen stop after the 256th instead of taking seconds. A
// picture over budget keeps what was drawn.
inline constexpr std::uint64_t kWorkPerTargetPixel = 256;
inline constexpr std::uint64_t kWorkFloorPixels = 512 * 512;
inline constexpr const char* kWorkBudgetReason = "the drawing work passed its budget";
// Logical coordinates and extents beyond this are treated as a damaged file.
inline constexpr double kMaxCoordinate = 1.0e8;

}  // namespace platform::metafile
