// Reaching the folder of an extracted entry below a trusted destination without following any
// link the destination already holds, and the temporary file an entry is written to first.
#pragma once

#include <cstdint>
#include <string>

#include "descriptor.h"

namespace zipmore {

// Opens `base` (trusted, links allowed) and then each folder of `relative` without following
// links, creating missing ones. `leaf` receives the last component, empty when `relative` ends
// with "/". A component that is a symbolic link fails with error_symbolic_link.
std::uint32_t open_target_folder(const std::string& base, const std::string& relative,
                                 descriptor& folder, std::string& leaf);

// Creates a new file in `folder` to be written and then published over a leaf. It has no name
// where the file system allows (`temporary` is then empty), so a process killed while writing
// leaves nothing behind; elsewhere it is a new file whose name goes to `temporary`.
std::uint32_t create_temporary(int folder, descriptor& output, std::string& temporary);

// Puts the finished file `handle` (made by create_temporary) in place of `leaf` in one rename.
// A named temporary that could not be renamed is removed.
std::uint32_t publish_temporary(int folder, int handle, std::string& temporary,
                                const std::string& leaf);

// Gives an open file or folder the entry's attribute bits, through its descriptor only.
std::uint32_t apply_attributes(int handle, std::uint32_t attributes);

}  // namespace zipmore
