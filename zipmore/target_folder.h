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

// Creates a new, private file beside `leaf` in `folder` (never an existing one); its name goes
// to `temporary`.
std::uint32_t create_temporary(int folder, descriptor& output, std::string& temporary);

// Gives an open file or folder the entry's attribute bits, through its descriptor only.
std::uint32_t apply_attributes(int handle, std::uint32_t attributes);

}  // namespace zipmore
