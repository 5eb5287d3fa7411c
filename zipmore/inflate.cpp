// Inflating deflated data through the run's shared raw-deflate stream.
#include <algorithm>

#include "inflater.h"
#include "zipmore/task.h"

namespace zipmore {

void zip::inflate_data(zip_entry& work, file* output) {
    std::uint64_t remaining = begin_data(work);
    inflate_result result = inflater->restart() ? inflate_result::more : inflate_result::damaged;
    std::size_t filled = 0;
    for (;;) {
        if (result == inflate_result::more && inflater->input_used() && remaining > 0) {
            const auto wanted =
                static_cast<std::int64_t>(std::min<std::uint64_t>(remaining, buffer_size));
            const std::int64_t got = read(in_buffer.get(), wanted);
            if (got < 0) {
                break;
            }
            if (got == 0) {
                remaining = 0;  // the file ends before the entry's data
            }
            decrypt_chunk(work, in_buffer.get(), static_cast<std::size_t>(got));
            inflater->give_input(in_buffer.get(), static_cast<std::size_t>(got));
            remaining -= static_cast<std::uint64_t>(got);
        }
        if (result == inflate_result::more) {
            result = inflater->step(out_buffer.get() + filled, buffer_size - filled, filled);
        }
        // Room left and nothing more to read: the stream stops short of its end.
        const bool starved = result == inflate_result::more && filled < buffer_size &&
                             inflater->input_used() && remaining == 0;
        if (starved) {
            result = inflate_result::damaged;
        }
        if (result == inflate_result::more && filled < buffer_size) {
            continue;
        }
        if (!deliver(work, out_buffer.get(), filled)) {
            break;
        }
        if (output && output->write(out_buffer.get(), static_cast<std::int64_t>(filled)) !=
                          static_cast<std::int64_t>(filled)) {
            break;
        }
        if (result != inflate_result::more) {
            break;
        }
        filled = 0;
    }
    // Output of the declared size and CRC from a stream that never reached its end (cut short, or
    // broken after the last byte) is still a damaged entry; other shortfalls the size and CRC
    // checks report.
    if (result != inflate_result::finished && running_task->entry_done == work.size) {
        fail_entry(error_archive_damaged);
    }
    end_data(work);
}

}  // namespace zipmore
