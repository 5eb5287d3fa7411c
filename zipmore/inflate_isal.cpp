// The inflate and CRC-32 back end on ISA-L. Its decoder reports success when the input runs out
// before the stream ends and counts its output in 32 bits, so the caller decides from the state
// whether a stream finished and counts the output itself.
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include "inflater.h"

namespace zipmore {

struct inflate_stream::state {
    inflate_state decoder{};
    bool open = false;
};

inflate_stream::inflate_stream() : state_(std::make_unique<state>()) {}

inflate_stream::~inflate_stream() = default;

bool inflate_stream::open() {
    isal_inflate_init(&state_->decoder);
    state_->decoder.crc_flag = ISAL_DEFLATE;
    state_->open = true;
    return true;
}

void inflate_stream::close() {
    state_->open = false;
}

bool inflate_stream::restart() {
    isal_inflate_reset(&state_->decoder);
    state_->decoder.crc_flag = ISAL_DEFLATE;
    state_->decoder.avail_in = 0;
    return state_->open;
}

void inflate_stream::give_input(const std::uint8_t* bytes, std::size_t count) {
    state_->decoder.next_in = const_cast<std::uint8_t*>(bytes);
    state_->decoder.avail_in = static_cast<std::uint32_t>(count);
}

bool inflate_stream::input_used() const {
    return state_->decoder.avail_in == 0;
}

inflate_result inflate_stream::step(std::uint8_t* output, std::size_t capacity,
                                    std::size_t& produced) {
    inflate_state& decoder = state_->decoder;
    decoder.next_out = output;
    decoder.avail_out = static_cast<std::uint32_t>(capacity);
    const int code = isal_inflate(&decoder);
    produced += capacity - decoder.avail_out;
    if (code < 0) {
        return inflate_result::damaged;
    }
    return decoder.block_state == ISAL_BLOCK_FINISH ? inflate_result::finished
                                                    : inflate_result::more;
}

std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count) {
    return crc32_gzip_refl(crc, bytes, count);
}

}  // namespace zipmore
