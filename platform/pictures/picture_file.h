// Pictures given by the user as files or bytes: what a JPEG is and what a metafile is, decided in
// one place by the content.
#pragma once

#include "platform/pictures/picture.h"

#include <QSize>

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// A JPEG (starting with the start-of-image marker and a further marker), an enhanced metafile or
// a placeable Windows metafile; anything else raises PictureError("not a JPEG or metafile
// picture"), and damaged data the decoder's own error. A JPEG is decoded just large enough to
// cover `cover` (see DecodeJpeg); an empty size decodes it whole.
Picture PictureFromBytes(std::span<const std::uint8_t> data, QSize cover = {});

// When a JPEG's rows are decoded: before the picture is returned, or on a thread of their own
// while it is drawn (see DecodeJpegWhileDrawing; the reader then calls awaitDecoding()).
enum class Decoding { Now, WhileDrawing };

// Reads and decodes the file; raises PictureError whose text names the reason: "is a folder", the
// system's text for a file that cannot be opened or read, or the decoding error.
Picture LoadPictureFile(const std::string& path, QSize cover = {},
                        Decoding decoding = Decoding::Now);

}  // namespace platform
