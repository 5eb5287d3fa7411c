// The raw-deflate decoder one run shares among its deflated entries, and the CRC-32 of zip. Two
// back ends implement it (inflate_isal.cpp, inflate_zlib.cpp); the build links exactly one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zipmore {

// Where one decoding step left the stream.
enum class inflate_result { more, finished, damaged };

class inflate_stream {
  public:
    inflate_stream();
    inflate_stream(const inflate_stream&) = delete;
    inflate_stream& operator=(const inflate_stream&) = delete;
    // A run left early (memory ran out in a callback) still releases the stream.
    ~inflate_stream();

    // Prepares the decoder at the start of a run; false when its memory cannot be had.
    bool open();
    // Releases the decoder's memory at the end of a run.
    void close();
    // Starts a new entry's stream; false when the decoder is not open.
    bool restart();
    // The next compressed chunk, which must stay in place until it is used up.
    void give_input(const std::uint8_t* bytes, std::size_t count);
    bool input_used() const;
    // Decodes into `output` until it holds `capacity` bytes, the input is used up or the stream
    // ends; adds the bytes written to `produced`.
    inflate_result step(std::uint8_t* output, std::size_t capacity, std::size_t& produced);

  private:
    struct state;
    std::unique_ptr<state> state_;
};

// Continues the zip CRC-32 (reflected 0xEDB88320, inverted in and out) over `count` bytes; the
// value of no data is 0.
std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count);

}  // namespace zipmore
