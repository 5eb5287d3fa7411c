// Texts of the failure codes the library and its callers can meet, kept in one table.
#include <string>
#include <string_view>

#include "zipmore/file.h"

namespace zipmore {

namespace {

struct code_text {
    std::uint32_t code;
    std::string_view text;
};

// Written as whole sentences; the characters a message box must not show are removed on output.
constexpr code_text message_table[] = {
    {error_not_regular_file, "The file is not a regular file."},
    {error_file_not_found, "The file could not be found."},
    {error_path_not_found, "The folder could not be found."},
    {error_too_many_open_files, "Too many files are open."},
    {error_access_denied, "Access was refused."},
    {error_invalid_handle, "The file handle is not valid."},
    {error_not_enough_memory, "There is not enough memory for this."},
    {error_not_zip_archive, "The file is not a zip archive."},
    {error_write_protected, "The medium is write-protected."},
    {error_crc, "The data are damaged (checksum mismatch)."},
    {error_device_failure, "The device reported a failure."},
    {error_in_use, "The file is in use by another program."},
    {error_file_exists, "The file already exists."},
    {error_invalid_parameter, "A parameter is not valid."},
    {error_disk_full, "The disk is full."},
    {error_invalid_target_handle, "The file is not a valid art pack."},
    {error_bad_pathname, "The path is not valid."},
    {error_name_too_long, "The file name is too long."},
    {error_file_too_large, "The file is larger than allowed."},
    {error_is_folder, "The path is a folder."},
    {error_io_device, "An input/output error occurred on the device."},
    {error_invalid_password, "The password is not correct."},
    {error_cancelled, "The operation was cancelled."},
    {error_archive_damaged, "The archive is damaged."},
    {error_unsupported_type, "This kind of data is not supported."},
    {error_symbolic_link, "The path leads through a symbolic link."},
};

// Full stop, carriage return, line feed, double quote and the two angle brackets.
constexpr std::string_view dropped_characters = ".\r\n\"<>";

std::string_view table_text(std::uint32_t code) {
    for (const code_text& row : message_table) {
        if (row.code == code) {
            return row.text;
        }
    }
    return {};
}

}  // namespace

std::string system_message(std::uint32_t code) {
    std::string result;
    for (char c : table_text(code)) {
        if (dropped_characters.find(c) == std::string_view::npos) {
            result += c;
        }
    }
    return result;
}

}  // namespace zipmore
