// The error of picture data that cannot be decoded, shared by the metafile player and the JPEG
// decoder.
#pragma once

#include <stdexcept>

namespace platform {

// Raised when picture data cannot be decoded; the text is the one shown to the user
// ("JPEG error #%d", "Metafile is not valid").
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
