// The archive object and the reading of its central directory.
#include "zipmore/zip.h"

#include <cstring>

#include "aes.h"
#include "format.h"
#include "inflater.h"

namespace zipmore {

namespace {

constexpr std::uint64_t not_found = ~std::uint64_t{0};
constexpr std::size_t max_variable_part = zip::buffer_size - central_header_length;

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

// A count that the directory's bytes could not hold is refused before anything is reserved.
bool plausible(std::uint64_t offset, std::uint64_t count, std::int64_t file_size) {
    if (file_size < 0 || offset > static_cast<std::uint64_t>(file_size)) {
        return false;
    }
    return count <= (static_cast<std::uint64_t>(file_size) - offset) / central_header_length;
}

}  // namespace

zip::zip(const std::string& path)
    : file(path, mode_read_existing),
      in_buffer(new std::uint8_t[buffer_size]),
      out_buffer(new std::uint8_t[buffer_size]),
      inflater(std::make_unique<inflate_stream>()),
      aes_context(std::make_unique<aes_state>()) {}

zip::~zip() = default;

std::uint64_t zip::read_directory() {
    entries.clear();
    std::uint64_t offset = not_found;
    std::uint64_t count = not_found;
    find_end_record(comment, offset, count);
    if (offset == not_found) {
        return 0;
    }
    if (!plausible(offset, count, size()) ||
        seek(static_cast<std::int64_t>(offset), seek_start) < 0) {
        comment.clear();
        return 0;
    }
    entries.reserve(count);
    header_window window(*this, in_buffer.get());
    std::uint64_t total = 0;
    while (entries.size() < count) {
        if (!window.fill(central_header_length) ||
            read32(window.current()) != central_header_signature) {
            break;
        }
        const std::uint8_t* fixed = window.current();
        const std::size_t variable =
            std::size_t{read16(fixed + 28)} + read16(fixed + 30) + read16(fixed + 32);
        if (variable > max_variable_part || !window.fill(central_header_length + variable)) {
            break;
        }
        zip_entry item;
        if (!parse_header(window.current(), item)) {
            break;
        }
        window.advance(central_header_length + variable);
        total += item.size;
        entries.push_back(std::move(item));
    }
    if (entries.size() != count) {
        entries.clear();
        comment.clear();
        return 0;
    }
    return total;
}

}  // namespace zipmore
