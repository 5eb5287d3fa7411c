// The traditional zip cipher: key set-up from a password and in-place decryption.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zipmore {

using traditional_keys = std::array<std::uint32_t, 3>;

// Initial keys updated with the password's bytes up to its first zero byte.
void traditional_setup(traditional_keys& keys, const std::string& password);
void traditional_decrypt(traditional_keys& keys, std::uint8_t* bytes, std::size_t count);

}  // namespace zipmore
