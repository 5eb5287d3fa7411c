// Metafile loading. The record player is not built yet: every metafile is refused.
#include "metafile.h"

#include "picture.h"

namespace platform {

std::shared_ptr<const Metafile> Metafile::load(std::span<const std::uint8_t>) {
    throw PictureError("Metafile is not valid");
}

}  // namespace platform
