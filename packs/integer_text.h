// The one integer rule shared by pack descriptions and picture names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value of `text` when it is leading blanks followed by a signed decimal number in the 32-bit
// range, or by "$", "x", "X", "0x" or "0X" and hexadecimal digits that fit in 32 bits (the top
// bit making the value negative). Nothing may follow the digits; anything else gives no value.
std::optional<std::int32_t> ParsePackInteger(std::string_view text);
