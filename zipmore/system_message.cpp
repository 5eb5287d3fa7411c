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
    {2, "The file could not be found."},
    {3, "The folder could not be found."},
    {4, "Too many files are open."},
    {5, "Access was refused."},
    {6, "The file handle is not valid."},
    {8, "There is not enough memory for this."},
    {19, "The medium is write-protected."},
    {23, "The data are damaged (checksum mismatch)."},
    {31, "The device reported a failure."},
    {32, "The file is in use by another program."},
    {80, "The file already exists."},
    {87, "A parameter is not valid."},
    {112, "The disk is full."},
    {114, "The file is not a valid art pack."},
    {161, "The path is not valid."},
    {206, "The file name is too long."},
    {1117, "An input/output error occurred on the device."},
    {1216, "The password is not correct."},
    {1223, "The operation was cancelled."},
    {1630, "This kind of data is not supported."},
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
