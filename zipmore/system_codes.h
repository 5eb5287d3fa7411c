// Turning the system's errno values into the Windows codes the library reports.
#pragma once

#include <cstdint>

namespace zipmore {

std::uint32_t code_from_errno(int number);
// The code for the current errno.
std::uint32_t last_system_code();

}  // namespace zipmore
