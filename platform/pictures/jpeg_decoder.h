// Decoding JPEG data into a raster picture.
#pragma once

#include "platform/pictures/picture.h"

#include <QSize>

#include <cstdint>
#include <cstdio>
#include <span>

namespace platform {

// Decodes a whole JPEG image with the decoder's most accurate settings: colour data become a
// 24-bit bitmap, grey data an 8-bit grey bitmap, turned upright as its Exif orientation says.
// With a `cover` size the bitmap is decoded at the smallest of the scales 1/8 to 8/8 whose upright
// result is at least that wide and that high, since nothing larger is ever drawn (3/8 and 6/8 as
// three quarters of the decoder's faster 4/8 and 8/8, 5/8 as 6/8, 7/8 as 8/8); the picture keeps
// its full size. Damaged or unsupported data, images of more than 2^28 pixels
// (refused before anything is allocated), pictures that need more than the decoder's memory limit
// and progressive files of more than 500 scans raise PictureError("JPEG error #%d: " and
// libjpeg-turbo's text).
Picture DecodeJpeg(std::span<const std::uint8_t> data, QSize cover = {});

// The same from the open, still unread `file` (taken over, closed when the decoder is done; its
// buffering is the decoder's), read a piece at a time, so the file is never whole in memory; only
// the header is read at once (its failures raised here): the rows are decoded on a thread of their
// own while the picture is already being drawn, which waits for the rows it reads;
// Picture::awaitDecoding() raises a later failure. A picture that must be turned upright is
// decoded at once.
Picture DecodeJpegWhileDrawing(std::FILE* file, QSize cover);

}  // namespace platform
