// Decoding JPEG data into a raster picture.
#pragma once

#include "platform/pictures/picture.h"

#include <QSize>

#include <cstdint>
#include <span>

namespace platform {

// Decodes a whole JPEG image with the decoder's most accurate settings: colour data become a
// 24-bit bitmap, grey data an 8-bit grey bitmap, turned upright as its Exif orientation says.
// With a `cover` size the bitmap is decoded at the smallest of the decoder's scales (1/8 to 8/8)
// whose upright result is at least that wide and that high, since nothing larger is ever drawn;
// the picture keeps its full size. Damaged or unsupported data, images of more than 2^28 pixels
// (refused before anything is allocated), pictures that need more than the decoder's memory limit
// and progressive files of more than 500 scans raise PictureError("JPEG error #%d: " and
// libjpeg-turbo's text).
Picture DecodeJpeg(std::span<const std::uint8_t> data, QSize cover = {});

}  // namespace platform
