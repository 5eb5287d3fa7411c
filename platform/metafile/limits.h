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
// Logical coordinates and extents beyond this are treated as a damaged file.
inline constexpr double kMaxCoordinate = 1.0e8;

}  // namespace platform::metafile
