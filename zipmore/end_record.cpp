// Finding the end of the central directory, and its ZIP64 companions, from the file's tail.
#include <algorithm>
#include <cstring>

#include "code_page.h"
#include "format.h"
#include "zipmore/zip.h"

namespace zipmore {

namespace {

constexpr std::uint64_t not_found = ~std::uint64_t{0};

// The highest position wins, so a signature hidden in a comment takes precedence. A file shorter
// than the buffer leaves a zero tail that cannot match, so the search starts where the bytes
// read end.
bool find_signature(const std::uint8_t* buffer, std::size_t filled, std::size_t& position) {
    if (filled < 4) {
        return false;
    }
    const std::size_t highest = std::min(zip::buffer_size - end_record_length, filled - 4);
    for (std::size_t p = highest + 1; p-- > 0;) {
        if (buffer[p] == 0x50 && read32(buffer + p) == end_record_signature) {
            position = p;
            return true;
        }
    }
    return false;
}

// Comments carry no encoding flag: today's writers put UTF-8 there, older ones code page 437.
std::string convert_comment(std::string_view bytes) {
    if (!is_ascii(bytes) && is_utf8(bytes)) {
        return std::string(bytes);
    }
    return utf8_from_cp437(bytes);
}

}  // namespace

void zip::find_end_record(std::string& found_comment, std::uint64_t& directory_offset,
                          std::uint64_t& count) {
    found_comment.clear();
    directory_offset = not_found;
    count = not_found;
    const std::int64_t file_size = size();
    if (file_size < 0) {
        return;
    }
    const auto window = static_cast<std::size_t>(
        std::min<std::int64_t>(file_size, static_cast<std::int64_t>(buffer_size)));
    std::uint8_t* buffer = in_buffer.get();
    if (seek(-static_cast<std::int64_t>(window), seek_end) < 0) {
        return;
    }
    const std::int64_t got = read(buffer, static_cast<std::int64_t>(window));
    if (got < 0) {
        return;
    }
    // Only the bytes read may match: the rest of the buffer is zeroed.
    std::memset(buffer + got, 0, buffer_size - static_cast<std::size_t>(got));
    std::size_t p = 0;
    if (!find_signature(buffer, static_cast<std::size_t>(got), p) || read16(buffer + p + 4) != 0 ||
        read16(buffer + p + 6) != 0) {
        return;
    }
    std::size_t length = read16(buffer + p + 20);
    if (length > buffer_size - (p + end_record_length)) {
        length = 0;
    }
    const std::string converted = convert_comment(
        std::string_view(reinterpret_cast<const char*>(buffer + p + end_record_length), length));
    std::uint64_t offset = read32(buffer + p + 16);
    std::uint64_t entries = read16(buffer + p + 10);
    if (offset == no_value32 || entries == no_value16) {
        if (p < zip64_locator_length) {
            return;
        }
        const std::uint8_t* locator = buffer + p - zip64_locator_length;
        if (read32(locator) != zip64_locator_signature || read32(locator + 4) != 0 ||
            read32(locator + 16) != 1) {
            return;
        }
        const std::uint64_t record_offset = read64(locator + 8);
        if (record_offset > static_cast<std::uint64_t>(INT64_MAX) ||
            seek(static_cast<std::int64_t>(record_offset), seek_start) < 0) {
            return;
        }
        std::memset(buffer, 0, zip64_end_length);
        if (read(buffer, zip64_end_length) < 0) {
            return;
        }
        if (read32(buffer) != zip64_end_signature || read32(buffer + 16) != 0 ||
            read32(buffer + 20) != 0 || read64(buffer + 24) != read64(buffer + 32)) {
            return;
        }
        if (offset == no_value32) {
            offset = read64(buffer + 48);
        }
        if (entries == no_value16) {
            entries = read32(buffer + 32);
        }
    }
    found_comment = converted;
    directory_offset = offset;
    count = entries;
}

}  // namespace zipmore
