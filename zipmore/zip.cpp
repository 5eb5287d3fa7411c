// The archive object and the reading of its central directory.
#include "zipmore/zip.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "aes.h"
#include "directory.h"
#include "format.h"
#include "inflater.h"

namespace zipmore {

namespace {

// Entries reserved ahead at most; a larger directory grows as its headers are actually read, so
// a lying count costs nothing.
constexpr std::uint64_t max_reserved_entries = 4096;

// Central headers are taken from `in_buffer` in blocks, so a large directory costs a handful of
// reads, while no header ever needs more than the one buffer.
class header_window {
  public:
    header_window(zip& archive, std::uint8_t* buffer) : archive_(archive), buffer_(buffer) {}

    // Makes `count` bytes available at `current()`; false when the file has fewer.
    bool fill(std::size_t count) {
        if (end_ - start_ >= count) {
            return true;
        }
        std::memmove(buffer_, buffer_ + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
        const std::int64_t n =
            archive_.read(buffer_ + end_, static_cast<std::int64_t>(zip::buffer_size - end_));
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
        }
        return end_ >= count;
    }
    const std::uint8_t* current() const { return buffer_ + start_; }
    void advance(std::size_t count) { start_ += count; }

  private:
    zip& archive_;
    std::uint8_t* buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

// A count that the directory's bytes could not hold is refused before anything is read.
bool plausible(std::uint64_t offset, std::uint64_t count, std::uint64_t file_size) {
    return offset <= file_size && count <= (file_size - offset) / central_header_length;
}

}  // namespace

zip::zip(const std::string& path)
    : file(path, mode_read_existing),
      in_buffer(new std::uint8_t[buffer_size]),
      out_buffer(new std::uint8_t[buffer_size]),
      inflater(std::make_unique<inflate_stream>()),
      aes_context(std::make_unique<aes_state>()) {}

// The traditional keys of the last encrypted entry would let anyone reading this memory decrypt
// the rest of it.
zip::~zip() {
    volatile std::uint32_t* wiped = keys.data();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        wiped[i] = 0;
    }
}

std::uint64_t zip::read_directory() {
    entries.clear();
    comment.clear();
    if (error != 0) {
        return 0;
    }
    try {
        end_record end = find_end_record(*this, in_buffer.get(), buffer_size);
        if (end.error != 0) {
            error = end.error;
            return 0;
        }
        const std::uint64_t total = read_entries(end.directory_offset, end.count);
        if (error == 0) {
            comment = std::move(end.comment);
        }
        return total;
    } catch (const std::bad_alloc&) {
        entries = {};
        comment.clear();
        error = error_not_enough_memory;
        return 0;
    }
}

std::uint64_t zip::read_entries(std::uint64_t offset, std::uint64_t count) {
    const std::int64_t bytes = size();
    if (bytes < 0) {
        return 0;
    }
    file_size_ = static_cast<std::uint64_t>(bytes);
    if (!plausible(offset, count, file_size_)) {
        error = error_archive_damaged;
        return 0;
    }
    if (seek(static_cast<std::int64_t>(offset), seek_start) < 0) {
        return 0;
    }
    entries.reserve(static_cast<std::size_t>(std::min(count, max_reserved_entries)));
    header_window window(*this, in_buffer.get());
    std::uint64_t total = 0;
    while (entries.size() < count) {
        if (!window.fill(central_header_length)) {
            break;
        }
        cursor record(window.current(), central_header_length);
        const central_fixed fixed = read_central_fixed(record);
        const std::size_t length = central_header_length + fixed.variable_length();
        if (fixed.signature != central_header_signature || !window.fill(length)) {
            break;
        }
        zip_entry item;
        cursor variable(window.current() + central_header_length, fixed.variable_length());
        if (!parse_central_header(fixed, variable, item)) {
            break;
        }
        window.advance(length);
        total += item.size;
        entries.push_back(std::move(item));
    }
    if (error == 0 && (entries.size() != count || !entries_disjoint(entries))) {
        error = error_archive_damaged;
    }
    if (error != 0) {
        entries.clear();
        return 0;
    }
    return total;
}

}  // namespace zipmore
