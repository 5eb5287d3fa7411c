// Inflating deflated data through the run's shared raw-deflate stream.
#include <algorithm>

#include "inflater.h"
#include "zipmore/task.h"

namespace zipmore {

void zip::inflate_data(zip_entry& work, file* output) {
    std::uint64_t remaining = begin_data(work);
    z_stream& stream = inflater->stream;
    bool ended = !inflater->started || inflateReset(&stream) != Z_OK;
    stream.avail_in = 0;
    stream.next_out = out_buffer.get();
    stream.avail_out = buffer_size;
    for (;;) {
        if (!ended && stream.avail_in == 0 && remaining > 0) {
            const auto wanted =
                static_cast<std::int64_t>(std::min<std::uint64_t>(remaining, buffer_size));
            const std::int64_t got = read(in_buffer.get(), wanted);
            if (got < 0) {
                break;
            }
            decrypt_chunk(work, in_buffer.get(), static_cast<std::size_t>(got));
            stream.next_in = in_buffer.get();
            stream.avail_in = static_cast<uInt>(got);
            remaining -= static_cast<std::uint64_t>(got);
        }
        if (!ended && inflate(&stream, Z_NO_FLUSH) != Z_OK) {
            ended = true;
        }
        if (stream.avail_out > 0 && !ended) {
            continue;
        }
        const std::size_t produced = buffer_size - stream.avail_out;
        if (!deliver(work, out_buffer.get(), produced)) {
            break;
        }
        if (output && output->write(out_buffer.get(), static_cast<std::int64_t>(produced)) !=
                          static_cast<std::int64_t>(produced)) {
            break;
        }
        if (ended) {
            break;
        }
        stream.next_out = out_buffer.get();
        stream.avail_out = buffer_size;
    }
    end_data(work);
}

}  // namespace zipmore
