// Decoding JPEG data into a raster picture.
#pragma once

#include "platform/pictures/picture.h"

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

namespace platform {

// What decoding one picture may cost.
struct JpegLimits {
    // Bytes the decoder itself may allocate (a progressive file's coefficients above all).
    std::size_t memory = 0;
    // Scans of a file.
    int scans = 0;
    // How often the scans may go over the picture: the blocks of 8 x 8 samples they decode, in
    // whole pictures.
    int passes = 0;
};

// The limits for a picture decoded to cover `cover` (an empty size: decoded whole): the memory
// grows with the size drawn, between a floor that every ordinary photo fits and a ceiling.
JpegLimits JpegLimitsFor(QSize cover);

// Decodes a whole JPEG image with the decoder's most accurate settings: colour data become a
// 24-bit bitmap, grey data an 8-bit grey bitmap, turned upright as its Exif orientation says.
// With a `cover` size the bitmap is decoded at the smallest of the scales 1/8 to 8/8 whose upright
// result is at least that wide and that high, since nothing larger is ever drawn (3/8 and 6/8 as
// three quarters of the decoder's faster 4/8 and 8/8, 5/8 as 6/8, 7/8 as 8/8); the picture keeps
// its full size. Damaged or unsupported data, images of more than 2^28 pixels
// (refused before anything is allocated), pictures that need more than the decoder's memory limit
// and files over the scan limits (see JpegLimitsFor) raise PictureError("JPEG error #%d: " and
// libjpeg-turbo's text, or ours).
Picture DecodeJpeg(std::span<const std::uint8_t> data, QSize cover = {});

// The same from the open, still unread `file` (taken over, closed when the decoder is done; its
// buffering is the decoder's), read a piece at a time, so the file is never whole in memory; only
// the header is read at once (its failures raised here): the rows are decoded on a thread of their
// own while the picture is already being drawn, which waits for the rows it reads;
// Picture::awaitDecoding() raises a later failure. A picture that must be turned upright is
// decoded at once.
Picture DecodeJpegWhileDrawing(std::FILE* file, QSize cover);

}  // namespace platform
