// The inflate and CRC-32 back end on zlib, used where ISA-L is missing.
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "inflater.h"

namespace zipmore {

// The z_stream together with whether inflateInit2 succeeded, so that close releases only a stream
// that was really initialised.
struct inflate_stream::state {
    z_stream stream{};
    bool open = false;
};

inflate_stream::inflate_stream() : state_(std::make_unique<state>()) {}

// Releasing here too frees the decoder when a run ends without calling close.
inflate_stream::~inflate_stream() {
    close();
}

bool inflate_stream::open() {
    // Closing first frees a stream from an earlier open before memset wipes its pointers.
    close();
    std::memset(&state_->stream, 0, sizeof state_->stream);
    // A negative window size selects raw deflate, without zlib header or trailer, which is how zip
    // stores data.
    state_->open = inflateInit2(&state_->stream, -MAX_WBITS) == Z_OK;
    return state_->open;
}

void inflate_stream::close() {
    if (state_->open) {
        inflateEnd(&state_->stream);
        state_->open = false;
    }
}

bool inflate_stream::restart() {
    // With avail_in at zero, input_used reports true and the caller reads a fresh chunk for the
    // new entry.
    state_->stream.avail_in = 0;
    return state_->open && inflateReset(&state_->stream) == Z_OK;
}

void inflate_stream::give_input(const std::uint8_t* bytes, std::size_t count) {
    state_->stream.next_in = const_cast<Bytef*>(bytes);
    state_->stream.avail_in = static_cast<uInt>(count);
}

bool inflate_stream::input_used() const {
    return state_->stream.avail_in == 0;
}

inflate_result inflate_stream::step(std::uint8_t* output, std::size_t capacity,
                                    std::size_t& produced) {
    z_stream& stream = state_->stream;
    stream.next_out = output;
    stream.avail_out = static_cast<uInt>(capacity);
    const int code = inflate(&stream, Z_NO_FLUSH);
    // Adds rather than assigns, so repeated steps into one buffer add up: capacity 100 with 40
    // left adds 60.
    produced += capacity - stream.avail_out;
    if (code == Z_STREAM_END) {
        return inflate_result::finished;
    }
    // Z_BUF_ERROR only says that this call could not move; the caller sees whether input is left.
    return code == Z_OK || code == Z_BUF_ERROR ? inflate_result::more : inflate_result::damaged;
}

std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count) {
    uLong value = crc;
    while (count > 0) {
        // zlib takes lengths as uInt, so a larger count is fed in pieces of at most its maximum; a
        // count of zero returns the CRC unchanged.
        const std::size_t part = std::min<std::size_t>(count, std::numeric_limits<uInt>::max());
        value = crc32(value, bytes, static_cast<uInt>(part));
        bytes += part;
        count -= part;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace zipmore
