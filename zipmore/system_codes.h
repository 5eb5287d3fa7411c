// Turning the system's errno values into the Windows codes the library reports.
#pragma once

#include <cstdint>

#include "zipmore/codes.h"

namespace zipmore {

// The code for the current errno.
std::uint32_t last_system_code();

}  // namespace zipmore
