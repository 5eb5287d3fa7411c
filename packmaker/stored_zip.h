// Writing a zip archive whose entries are stored, not deflated: pictures do not shrink.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace packmaker {

// Takes the next piece of the archive; false when it could not be written.
using ArchiveSink = std::function<bool(std::string_view)>;

// Writes local headers and data as entries arrive, then the central directory and the end record.
// Names are UTF-8 and flagged so. Without ZIP64 records, an archive ends at 4 GiB and 65,535
// entries; an entry that would pass either is refused and the archive stays valid without it.
class StoredZipWriter {
  public:
    explicit StoredZipWriter(ArchiveSink sink) : sink_(std::move(sink)) {}

    // Adds one entry with a DOS date and time (local time). False, with error() set, when the
    // archive has no room for it or the sink failed (then nothing more may be written).
    bool add(std::string_view name, std::string_view data, std::uint16_t dosDate,
             std::uint16_t dosTime);
    // Writes the central directory and the end record with `comment`.
    bool finish(std::string_view comment);

    const std::string& error() const { return error_; }

  private:
    struct Entry {
        std::string name;
        std::uint32_t crc = 0;
        std::uint32_t size = 0;
        std::uint32_t offset = 0;
        std::uint16_t date = 0;
        std::uint16_t time = 0;
    };

    bool put(std::string_view bytes);
    bool fail(std::string reason);

    ArchiveSink sink_;
    std::vector<Entry> entries_;
    std::uint64_t written_ = 0;
    std::uint64_t directoryBytes_ = 0;  // the central directory of the entries so far
    std::string error_;
};

// The DOS date and time of a moment in seconds since 1970, in local time; 1980-01-01 for earlier
// moments.
void DosDateTime(std::int64_t seconds, std::uint16_t& date, std::uint16_t& time);

}  // namespace packmaker
