// Finding the end of the central directory, and its ZIP64 companions, from the file's tail.
#include <algorithm>
#include <cstring>

#include "code_page.h"
#include "directory.h"
#include "format.h"

namespace zipmore {

namespace {

// The highest position wins, so a signature hidden in a comment takes precedence. Only a record
// whose 22 fixed bytes were all read can match.
bool find_signature(const std::uint8_t* buffer, std::size_t filled, std::size_t& position) {
    if (filled < end_record_length) {
        return false;
    }
    for (std::size_t p = filled - end_record_length + 1; p-- > 0;) {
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

struct zip64_locator {
    std::uint32_t signature = 0;
    std::uint32_t disk = 0;
    std::uint64_t record_offset = 0;
    std::uint32_t disks = 0;
};

zip64_locator read_locator(cursor record) {
    zip64_locator locator;
    locator.signature = record.u32();
    locator.disk = record.u32();
    locator.record_offset = record.u64();
    locator.disks = record.u32();
    return locator;
}

// Reads the ZIP64 end record the locator points at and takes the count and offset the classic
// record could not hold.
std::uint32_t apply_zip64_record(file& archive, const zip64_locator& locator, std::uint8_t* buffer,
                                 end_record& result) {
    if (locator.disk != 0 || locator.disks != 1 ||
        locator.record_offset > static_cast<std::uint64_t>(INT64_MAX) ||
        archive.seek(static_cast<std::int64_t>(locator.record_offset), seek_start) < 0) {
        return error_archive_damaged;
    }
    const std::int64_t got = archive.read(buffer, zip64_end_length);
    if (got < 0) {
        return archive.error;
    }
    cursor record(buffer, static_cast<std::size_t>(got));
    const std::uint32_t signature = record.u32();
    record.skip(8 + 2 + 2);  // record size, versions
    const std::uint32_t disk = record.u32();
    const std::uint32_t directory_disk = record.u32();
    const std::uint64_t count_on_disk = record.u64();
    const std::uint64_t count = record.u64();
    record.skip(8);  // directory size
    const std::uint64_t offset = record.u64();
    if (!record.complete() || signature != zip64_end_signature || disk != 0 ||
        directory_disk != 0 || count_on_disk != count) {
        return error_archive_damaged;
    }
    result.count = count;
    result.directory_offset = offset;
    return error_none;
}

}  // namespace

end_record find_end_record(file& archive, std::uint8_t* buffer, std::size_t buffer_size) {
    end_record result;
    const std::int64_t file_size = archive.size();
    if (file_size < 0) {
        result.error = archive.error;
        return result;
    }
    const auto window = static_cast<std::size_t>(
        std::min<std::int64_t>(file_size, static_cast<std::int64_t>(buffer_size)));
    if (archive.seek(-static_cast<std::int64_t>(window), seek_end) < 0) {
        result.error = archive.error;
        return result;
    }
    const std::int64_t got = archive.read(buffer, static_cast<std::int64_t>(window));
    if (got < 0) {
        result.error = archive.error;
        return result;
    }
    const auto filled = static_cast<std::size_t>(got);
    std::size_t p = 0;
    if (!find_signature(buffer, filled, p)) {
        return result;
    }
    cursor record(buffer + p, filled - p);
    record.skip(4);
    const std::uint16_t disk = record.u16();
    const std::uint16_t directory_disk = record.u16();
    record.skip(2);  // entries on this disk
    const std::uint16_t count = record.u16();
    record.skip(4);  // directory size
    const std::uint32_t offset = record.u32();
    // A comment announced longer than the file holds is cut to the bytes present.
    const std::uint16_t announced = record.u16();
    const std::size_t comment_length = std::min<std::size_t>(announced, record.remaining());
    result.comment = convert_comment(record.text(comment_length));
    if (disk != 0 || directory_disk != 0) {
        result.error = error_archive_damaged;
        return result;
    }
    result.count = count;
    result.directory_offset = offset;
    result.error = error_none;
    // All bits set may be a real value: 65,535 entries need no ZIP64 record, and only a locator
    // right before the end record says that the true values live elsewhere.
    if ((count == no_value16 || offset == no_value32) && p >= zip64_locator_length) {
        const zip64_locator locator =
            read_locator(cursor(buffer + p - zip64_locator_length, zip64_locator_length));
        if (locator.signature == zip64_locator_signature) {
            result.error = apply_zip64_record(archive, locator, buffer, result);
        }
    }
    return result;
}

}  // namespace zipmore
