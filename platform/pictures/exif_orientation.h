// The orientation a camera records in a JPEG's Exif block, and turning a bitmap upright by it.
#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace platform {

// The Orientation tag (1 to 8) of the first image directory of an APP1 marker's data ("Exif\0\0"
// and a TIFF structure). 1, upright, when the data hold no valid tag: every offset and count is
// checked against the data's size.
int ExifOrientation(std::span<const std::uint8_t> app1);

// The bitmap as it is meant to be seen: rotated and mirrored as `orientation` says.
QImage Upright(const QImage& stored, int orientation);

}  // namespace platform
