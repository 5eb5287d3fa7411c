// What a picture file says about itself: title, artist and year from its embedded metadata.
#pragma once

#include "packmaker/entry_name.h"

#include <cstdint>
#include <span>

namespace packmaker {

// The caption the picture's metadata gives, each field from the first source that has it:
// the title from XMP dc:title, IPTC Object Name, Exif ImageDescription; the artist from XMP
// dc:creator, IPTC By-line, Exif Artist; the year from Exif DateTimeOriginal, XMP
// photoshop:DateCreated. Fields stay empty (the year 0) when nothing gives them, also for data
// without metadata or that the metadata reader does not know. Texts come back as UTF-8, those of
// IPTC and Exif read as Latin-1 when they are not valid UTF-8.
Caption ReadPictureMetadata(std::span<const std::uint8_t> data);

}  // namespace packmaker
