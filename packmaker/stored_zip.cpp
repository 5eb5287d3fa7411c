// The stored-entry zip writer: local headers with the data, central directory, end record.
#include "packmaker/stored_zip.h"

#include "zipmore/format.h"

#include <zlib.h>

#include <ctime>
#include <limits>

namespace packmaker {
namespace {

// Version 2.0 suffices to extract stored entries; "made by" names Unix, so that the external
// attributes carry a file mode.
constexpr std::uint16_t kVersionNeeded = 20;
// The high byte 3 is the Unix host code and the low byte is the spec version 6.3. Readers honour
// the mode placed in the external attributes only for a Unix "made by".
constexpr std::uint16_t kVersionMadeBy = (3 << 8) | 63;
constexpr std::uint16_t kMethodStored = 0;
// This is octal S_IFREG plus rw-r--r--. finish() shifts it into the high 16 bits of each central
// header's external attributes.
constexpr std::uint32_t kRegularFileMode = 0100644;
// This is the largest value the 32-bit size and offset fields can hold. add() keeps every byte of
// the archive, the end record and its comment included, at or below it.
constexpr std::uint64_t kMaxOffset = std::numeric_limits<std::uint32_t>::max();
// The end record counts entries in 16-bit fields, so at most 65,535 entries fit.
constexpr std::size_t kMaxEntries = std::numeric_limits<std::uint16_t>::max();
// Name lengths and the archive comment length are 16-bit fields.
constexpr std::size_t kMaxText = std::numeric_limits<std::uint16_t>::max();

// Little-endian and low 16 bits only: 0x1234 appends the bytes 0x34 then 0x12.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// The low half goes first, so 0x12345678 appends 78 56 34 12.
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Each piece continues the running CRC, so the result equals a single pass over all the data.
// Empty data returns zlib's initial value, 0.
std::uint32_t Crc32(std::string_view data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt: feed the data in pieces that fit.
    constexpr std::size_t kPiece = std::size_t{1} << 30;
    for (std::size_t at = 0; at < data.size(); at += kPiece) {
        const std::string_view piece = data.substr(at, kPiece);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()),
                    static_cast<uInt>(piece.size()));
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace

// Once an error is recorded, nothing more reaches the sink. written_ counts every byte accepted so
// far, so it is always the offset of the next byte.
bool StoredZipWriter::put(std::string_view bytes) {
    if (!error_.empty()) {
        return false;
    }
    if (!sink_(bytes)) {
        return fail("the archive could not be written");
    }
    written_ += bytes.size();
    return true;
}

// Only the first reason is kept, so error() reports the failure that stopped the archive.
bool StoredZipWriter::fail(std::string reason) {
    if (error_.empty()) {
        error_ = std::move(reason);
    }
    return false;
}

bool StoredZipWriter::add(std::string_view name, std::string_view data, std::uint16_t dosDate,
                          std::uint16_t dosTime) {
    if (!error_.empty()) {
        return false;
    }
    // This check and the size check below run before anything is written, so a refused entry
    // leaves no partial header in the archive.
    if (name.empty() || name.size() > kMaxText) {
        error_ = "an entry name must have 1 to 65,535 bytes";
        return false;
    }
    // The entry, its central header and the end record must all lie below 4 GiB.
    const std::uint64_t entryEnd =
        written_ + zipmore::local_header_length + name.size() + data.size();
    // This is the size the central directory would have with this entry added; it is committed to
    // directoryBytes_ only once the entry is written.
    const std::uint64_t directory = directoryBytes_ + zipmore::central_header_length + name.size();
    // kMaxText is reserved for the largest possible comment, so finish() never overflows a 32-bit
    // field. With 65,535 entries already recorded, the next one is refused.
    if (entries_.size() >= kMaxEntries ||
        entryEnd + directory + zipmore::end_record_length + kMaxText > kMaxOffset) {
        error_ = "the pack would pass the 4 GiB or 65,535 entries a zip archive can hold";
        return false;
    }
    // The offset is taken before the header goes out, so it is the local header's own position.
    // The check above keeps written_ and data.size() within 32 bits, so the casts lose nothing.
    Entry entry{std::string(name),
                Crc32(data),
                static_cast<std::uint32_t>(data.size()),
                static_cast<std::uint32_t>(written_),
                dosDate,
                dosTime};
    std::string header;
    Put32(header, zipmore::local_header_signature);
    Put16(header, kVersionNeeded);
    Put16(header, zipmore::flag_utf8);
    Put16(header, kMethodStored);
    // The local header stores the time field before the date field.
    Put16(header, entry.time);
    Put16(header, entry.date);
    Put32(header, entry.crc);
    // Stored data are not compressed, so the compressed and uncompressed sizes are both the data's
    // length.
    Put32(header, entry.size);
    Put32(header, entry.size);
    Put16(header, static_cast<std::uint32_t>(name.size()));
    Put16(header, 0);  // no extra field
    header += name;
    // If the sink fails after the header, the entry is not recorded and the error stops all later
    // writes.
    if (!put(header) || !put(data)) {
        return false;
    }
    // The entry is recorded and the directory size committed only after both writes succeed.
    entries_.push_back(std::move(entry));
    directoryBytes_ = directory;
    return true;
}

// The comment limit is checked here too, because the reserve in add() only guaranteed room for
// 65,535 bytes.
bool StoredZipWriter::finish(std::string_view comment) {
    if (comment.size() > kMaxText) {
        return fail("the pack's description is longer than 65,535 bytes");
    }
    // After the last add(), written_ is the offset of the first byte after the last entry's data,
    // which is where the central directory starts.
    const std::uint64_t directoryStart = written_;
    std::string directory;
    // The central headers follow add() order, and each repeats its entry's local header fields.
    for (const Entry& entry : entries_) {
        Put32(directory, zipmore::central_header_signature);
        Put16(directory, kVersionMadeBy);
        Put16(directory, kVersionNeeded);
        Put16(directory, zipmore::flag_utf8);
        Put16(directory, kMethodStored);
        Put16(directory, entry.time);
        Put16(directory, entry.date);
        Put32(directory, entry.crc);
        Put32(directory, entry.size);
        Put32(directory, entry.size);
        Put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        Put16(directory, 0);  // extra field
        Put16(directory, 0);  // entry comment
        Put16(directory, 0);  // disk number
        Put16(directory, 0);  // internal attributes
        Put32(directory, kRegularFileMode << 16);
        // This points each central header back at its entry's local header.
        Put32(directory, entry.offset);
        directory += entry.name;
    }
    std::string end;
    Put32(end, zipmore::end_record_signature);
    Put16(end, 0);  // this disk
    Put16(end, 0);  // the directory's disk
    // Only one disk is written, so the entry count on this disk and the total count are the same.
    Put16(end, static_cast<std::uint32_t>(entries_.size()));
    Put16(end, static_cast<std::uint32_t>(entries_.size()));
    Put32(end, static_cast<std::uint32_t>(directory.size()));
    Put32(end, static_cast<std::uint32_t>(directoryStart));
    Put16(end, static_cast<std::uint32_t>(comment.size()));
    end += comment;
    // The end record is written only if the directory was written.
    return put(directory) && put(end);
}

// Moments outside DOS years 1980 to 2107 (tm_year 80 to 207, the 7-bit year field), or ones
// localtime_r cannot convert, take the earliest DOS date at midnight.
void DosDateTime(std::int64_t seconds, std::uint16_t& date, std::uint16_t& time) {
    const std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (::localtime_r(&moment, &local) == nullptr || local.tm_year < 80 || local.tm_year > 207) {
        date = (1 << 5) | 1;  // 1980-01-01
        time = 0;
        return;
    }
    // For example, tm_year 124, tm_mon 2 and tm_mday 15 give (44<<9)|(3<<5)|15 = 22639.
    date = static_cast<std::uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) |
                                      local.tm_mday);
    // Seconds are halved to fit 5 bits, so 59 seconds is stored as 29, which stands for 58.
    time = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                                      (local.tm_sec / 2));
}

}  // namespace packmaker
