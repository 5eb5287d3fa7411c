// A little-endian reader over one fixed record in memory. Reading past the record's end yields
// zeros and marks the cursor as short, so a record is checked once, after its fields are taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zipmore {

class cursor {
  public:
    cursor(const std::uint8_t* bytes, std::size_t length) : bytes_(bytes), length_(length) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
    std::uint64_t u64() { return take(8); }
    void skip(std::size_t count) { at(count); }
    // The next `count` bytes as text; empty when fewer remain.
    std::string_view text(std::size_t count) {
        const std::uint8_t* start = at(count);
        return start ? std::string_view(reinterpret_cast<const char*>(start), count)
                     : std::string_view();
    }
    // The next `count` bytes as a cursor of their own.
    cursor sub(std::size_t count) {
        const std::uint8_t* start = at(count);
        return start ? cursor(start, count) : cursor(nullptr, 0);
    }

    bool complete() const { return !short_; }
    std::size_t remaining() const { return length_ - position_; }

  private:
    const std::uint8_t* at(std::size_t count) {
        if (short_ || count > length_ - position_) {
            short_ = true;
            return nullptr;
        }
        const std::uint8_t* start = bytes_ + position_;
        position_ += count;
        return start;
    }
    std::uint64_t take(std::size_t count) {
        const std::uint8_t* start = at(count);
        std::uint64_t value = 0;
        for (std::size_t i = start ? count : 0; i-- > 0;) {
            value = (value << 8) | start[i];
        }
        return value;
    }

    const std::uint8_t* bytes_;
    std::size_t length_;
    std::size_t position_ = 0;
    bool short_ = false;
};

}  // namespace zipmore
