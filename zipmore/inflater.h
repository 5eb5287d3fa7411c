// The raw-deflate stream one run shares among its deflated entries.
#pragma once

#include <zlib.h>

namespace zipmore {

struct inflate_stream {
    inflate_stream() = default;
    inflate_stream(const inflate_stream&) = delete;
    inflate_stream& operator=(const inflate_stream&) = delete;
    // A run left early (memory ran out in a callback) still releases the stream.
    ~inflate_stream() {
        if (started) {
            inflateEnd(&stream);
        }
    }

    z_stream stream{};
    bool started = false;
};

}  // namespace zipmore
