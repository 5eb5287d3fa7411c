// Text conversion for names and comments stored in IBM code page 437.
#pragma once

#include <string>
#include <string_view>

namespace zipmore {

std::string utf8_from_cp437(std::string_view bytes);
// True for well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_utf8(std::string_view bytes);
bool is_ascii(std::string_view bytes);

}  // namespace zipmore
