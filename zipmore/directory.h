// The records that locate and make up the central directory, read as values.
#pragma once

#include <cstdint>
#include <string>

#include "cursor.h"
#include "zipmore/zip.h"

namespace zipmore {

// What the end of central directory (and its ZIP64 companions) says. `error` is 0 when the
// record was found and trusted, error_not_zip_archive when there is none, else the failure.
struct end_record {
    std::uint32_t error = error_not_zip_archive;
    std::string comment;
    std::uint64_t directory_offset = 0;
    std::uint64_t count = 0;
};

end_record find_end_record(file& archive, std::uint8_t* buffer, std::size_t buffer_size);

// The fixed 46 bytes of a central header.
struct central_fixed {
    std::uint32_t signature = 0;
    std::uint16_t general_flags = 0;
    std::uint16_t method = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t crc = 0;
    std::uint32_t packed_size = 0;
    std::uint32_t size = 0;
    std::uint16_t name_length = 0;
    std::uint16_t extra_length = 0;
    std::uint16_t comment_length = 0;
    std::uint32_t external_attributes = 0;
    std::uint32_t offset = 0;

    std::size_t variable_length() const {
        return std::size_t{name_length} + extra_length + comment_length;
    }
};

central_fixed read_central_fixed(cursor& record);
// Builds an entry from the fixed part and the name, extra field and comment that follow it;
// false when the header's sizes or offset need a ZIP64 field that is missing.
bool parse_central_header(const central_fixed& fixed, cursor variable, zip_entry& result);

// True when no entry's local header and data reach into the next entry's local header.
bool entries_disjoint(const std::vector<zip_entry>& entries);

}  // namespace zipmore
