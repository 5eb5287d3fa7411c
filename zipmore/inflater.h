// The raw-deflate stream one run shares among its deflated entries.
#pragma once

#include <zlib.h>

namespace zipmore {

struct inflate_stream {
    z_stream stream{};
    bool started = false;
};

}  // namespace zipmore
