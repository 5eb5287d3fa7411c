// The traditional zip cipher, built on the CRC-32 one-byte step.
#include "traditional.h"

#include <zlib.h>

namespace zipmore {

namespace {

std::uint32_t crc_step(std::uint32_t value, std::uint8_t byte) {
    static const z_crc_t* const table = get_crc_table();
    return table[(value ^ byte) & 0xFF] ^ (value >> 8);
}

// keys[0] takes in the plain byte. keys[1] adds keys[0]'s low byte and takes a multiply-and-add
// step that wraps modulo 2^32. keys[2] takes in keys[1]'s top byte.
void update_keys(traditional_keys& keys, std::uint8_t plain) {
    keys[0] = crc_step(keys[0], plain);
    keys[1] = (keys[1] + (keys[0] & 0xFF)) * 134775813u + 1;
    keys[2] = crc_step(keys[2], static_cast<std::uint8_t>(keys[1] >> 24));
}

}  // namespace

void traditional_setup(traditional_keys& keys, const std::string& password) {
    keys = {0x12345678, 0x23456789, 0x34567890};
    for (char c : password) {
        // Stops at the first zero byte, so a password holding one acts as if cut there.
        if (c == '\0') {
            break;
        }
        update_keys(keys, static_cast<std::uint8_t>(c));
    }
}

void traditional_decrypt(traditional_keys& keys, std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Worked example: for keys[2] = 0, t = 2 and t * (t ^ 1) = 6, so 6 >> 8 gives the
        // keystream byte 0.
        const std::uint32_t t = (keys[2] & 0xFFFF) | 2;
        bytes[i] ^= static_cast<std::uint8_t>((t * (t ^ 1)) >> 8);
        // The keys take in the decrypted byte, so bytes must be decrypted in stream order. Chunks
        // continue correctly because the keys carry over between calls.
        update_keys(keys, bytes[i]);
    }
}

}  // namespace zipmore
