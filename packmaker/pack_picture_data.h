// A picture file made into the data of a pack entry: stored as it is when the pack reader takes
// it, converted to JPEG otherwise.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace packmaker {

// A JPEG with more pixels is scaled down to this many.
inline constexpr std::int64_t kMaxPicturePixels = 40'000'000;
// JPEG quality of converted pictures.
inline constexpr int kJpegQuality = 92;

// What becomes of a file: its entry's extension, or why it cannot be one.
struct PictureKind {
    std::string extension;  // ".jpg", ".emf" or ".wmf"; empty when skipped
    bool converted = false;
    std::string problem;  // why it is skipped
};

// Decided by the content from the first bytes and the image readers' headers, without decoding:
// JPEG, enhanced and placeable Windows metafiles are stored; what Qt's image readers know
// (PNG, WebP, TIFF, BMP, GIF and others) is converted.
PictureKind KindOfPicture(std::span<const std::uint8_t> data);

struct EntryData {
    std::string bytes;  // empty when the picture is skipped
    std::string extension;
    std::string problem;
};

// The entry's data: a JPEG or metafile as it is once the program's own decoders read it; a JPEG
// larger than kMaxPicturePixels, and every other picture, decoded, turned upright by its Exif
// orientation, made sRGB, flattened on neutral grey where transparent, and written as a JPEG of
// kJpegQuality that the program's decoder reads back.
EntryData MakeEntryData(std::string data);

}  // namespace packmaker
