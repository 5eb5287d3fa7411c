// Decoding JPEG data into a raster picture.
#pragma once

#include "platform/pictures/picture.h"

#include <cstdint>
#include <span>

namespace platform {

// Decodes a whole JPEG image at full size with the decoder's most accurate settings: colour data
// become a 24-bit bitmap, grey data an 8-bit grey bitmap. Damaged or unsupported data, and images
// of more than 2^28 pixels (refused before anything is allocated), raise
// PictureError("JPEG error #%d").
Picture DecodeJpeg(std::span<const std::uint8_t> data);

}  // namespace platform
