// Finding an entry's data behind its local header, and the start of each entry's data.
#include <zlib.h>

#include "format.h"
#include "zipmore/task.h"

namespace zipmore {

bool zip::read_exact(std::uint8_t* bytes, std::size_t count) {
    return read(bytes, static_cast<std::int64_t>(count)) == static_cast<std::int64_t>(count);
}

void zip::skip_local_header(const zip_entry&) {
    std::uint8_t* header = in_buffer.get();
    if (!read_exact(header, local_header_length) || read32(header) != local_header_signature) {
        return;
    }
    seek(std::int64_t{read16(header + 26)} + read16(header + 28), seek_current);
}

std::uint64_t zip::begin_data(zip_entry& work) {
    task& job = *running_task;
    data_end_ = 0;
    if (seek(static_cast<std::int64_t>(work.offset), seek_start) < 0) {
        return 0;
    }
    skip_local_header(work);
    // The traditional check needs the directory's CRC, so it runs before the CRC restarts.
    std::uint64_t overhead = 0;
    if (work.flags & kind_traditional) {
        overhead = check_traditional_header(work);
    } else if (work.flags & kind_aes_mask) {
        overhead = check_aes_header(work);
    }
    work.crc = crc32(0, nullptr, 0);
    job.entry_done = 0;
    // A packed size smaller than its own encryption overhead leaves nothing to read.
    const std::uint64_t remaining = work.packed_size > overhead ? work.packed_size - overhead : 0;
    const std::int64_t here = seek(0, seek_current);
    data_end_ = here < 0 ? 0 : static_cast<std::uint64_t>(here) + remaining;
    return remaining;
}

}  // namespace zipmore
