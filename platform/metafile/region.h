// Regions as the two formats store them: rectangle lists and scan lines.
#pragma once

#include <QPainterPath>

#include <cstdint>
#include <optional>
#include <span>

namespace platform::metafile {

// An enhanced file's region data (a header and its rectangles); empty when damaged.
std::optional<QPainterPath> readRegionData(std::span<const std::uint8_t> data);

// A Windows metafile's region object (bounds and scans); empty when damaged.
std::optional<QPainterPath> readWmfRegion(std::span<const std::uint8_t> data);

}  // namespace platform::metafile
