// The failure codes of the library and its callers. They are Windows system error codes, so that
// every number means one thing wherever it travels; their texts live in system_message.cpp.
#pragma once

#include <cstdint>

namespace zipmore {

inline constexpr std::uint32_t error_none = 0;
inline constexpr std::uint32_t error_not_regular_file = 1;  // a FIFO, a device, a socket
inline constexpr std::uint32_t error_file_not_found = 2;
inline constexpr std::uint32_t error_path_not_found = 3;
inline constexpr std::uint32_t error_too_many_open_files = 4;
inline constexpr std::uint32_t error_access_denied = 5;
inline constexpr std::uint32_t error_invalid_handle = 6;
inline constexpr std::uint32_t error_not_enough_memory = 8;
inline constexpr std::uint32_t error_not_zip_archive = 11;
inline constexpr std::uint32_t error_write_protected = 19;
inline constexpr std::uint32_t error_crc = 23;
inline constexpr std::uint32_t error_device_failure = 31;
inline constexpr std::uint32_t error_in_use = 32;
inline constexpr std::uint32_t error_file_exists = 80;
inline constexpr std::uint32_t error_invalid_parameter = 87;
inline constexpr std::uint32_t error_disk_full = 112;
inline constexpr std::uint32_t error_invalid_target_handle = 114;
inline constexpr std::uint32_t error_bad_pathname = 161;
inline constexpr std::uint32_t error_name_too_long = 206;
inline constexpr std::uint32_t error_file_too_large = 223;
inline constexpr std::uint32_t error_is_folder = 267;
inline constexpr std::uint32_t error_io_device = 1117;
inline constexpr std::uint32_t error_invalid_password = 1216;
inline constexpr std::uint32_t error_cancelled = 1223;
inline constexpr std::uint32_t error_archive_damaged = 1392;
inline constexpr std::uint32_t error_symbolic_link = 1921;
inline constexpr std::uint32_t error_unsupported_type = 1630;

// The code of a failed system call's errno value; error_device_failure for one without its own.
std::uint32_t code_from_errno(int number);

}  // namespace zipmore
