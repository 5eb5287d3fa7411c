// Record signatures, fixed lengths and field helpers of the zip format, all little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zipmore {

// End of central directory: 22 bytes, then the archive comment.
inline constexpr std::uint32_t end_record_signature = 0x06054b50;
inline constexpr std::size_t end_record_length = 22;
// ZIP64 end-record locator: 20 bytes right before the end record.
inline constexpr std::uint32_t zip64_locator_signature = 0x07064b50;
inline constexpr std::size_t zip64_locator_length = 20;
// ZIP64 end record: the first 56 bytes carry everything read.
inline constexpr std::uint32_t zip64_end_signature = 0x06064b50;
inline constexpr std::size_t zip64_end_length = 56;
// Central header: 46 bytes, then name, extra field and entry comment.
inline constexpr std::uint32_t central_header_signature = 0x02014b50;
inline constexpr std::size_t central_header_length = 46;
// Local header: 30 bytes, then name and extra field, then the data.
inline constexpr std::uint32_t local_header_signature = 0x04034b50;
inline constexpr std::size_t local_header_length = 30;

// Extra-field block ids.
inline constexpr std::uint16_t zip64_extra_id = 0x0001;
inline constexpr std::uint16_t aes_extra_id = 0x9901;
// Info-ZIP Unicode Path: version 1, CRC-32 of the stored name, the name in UTF-8.
inline constexpr std::uint16_t unicode_path_extra_id = 0x7075;
inline constexpr std::uint16_t aes_vendor_id = 0x4541;  // "AE"

inline constexpr std::uint32_t no_value32 = 0xFFFFFFFF;
inline constexpr std::uint16_t no_value16 = 0xFFFF;

// General-purpose flag bits.
inline constexpr std::uint16_t flag_encrypted = 0x0001;
inline constexpr std::uint16_t flag_data_descriptor = 0x0008;
inline constexpr std::uint16_t flag_utf8 = 0x0800;

inline std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::uint64_t read64(const std::uint8_t* p) {
    return read32(p) | (static_cast<std::uint64_t>(read32(p + 4)) << 32);
}

}  // namespace zipmore
