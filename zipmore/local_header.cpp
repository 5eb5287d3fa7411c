// Finding an entry's data behind its local header, and the start of each entry's data.
#include <cstring>

#include "cursor.h"
#include "format.h"
#include "zipmore/task.h"

namespace zipmore {

bool zip::read_exact(std::uint8_t* bytes, std::size_t count) {
    return read(bytes, static_cast<std::int64_t>(count)) == static_cast<std::int64_t>(count);
}

// The local header must carry its signature and the name the directory gives; anything else
// means the offset points into other bytes, and the entry is damaged.
bool zip::skip_local_header(const zip_entry& work) {
    std::uint8_t* header = in_buffer.get();
    if (!read_exact(header, local_header_length)) {
        return false;
    }
    cursor record(header, local_header_length);
    const std::uint32_t signature = record.u32();
    record.skip(2 + 2 + 2 + 2 + 2 + 4 + 4 + 4);  // version, flags, method, time, date, CRC, sizes
    const std::uint16_t name_length = record.u16();
    const std::uint16_t extra_length = record.u16();
    if (signature != local_header_signature || name_length != work.stored_name.size() ||
        !read_exact(header, name_length) ||
        std::memcmp(header, work.stored_name.data(), name_length) != 0) {
        return false;
    }
    return seek(extra_length, seek_current) >= 0;
}

std::uint64_t zip::begin_data(zip_entry& work) {
    task& job = *running_task;
    data_end_ = 0;
    job.entry_done = 0;
    // An offset past the end (a lying ZIP64 field) fails this entry alone.
    if (work.offset > file_size_ || file_size_ - work.offset < local_header_length ||
        seek(static_cast<std::int64_t>(work.offset), seek_start) < 0 || !skip_local_header(work)) {
        fail_entry(error_archive_damaged);
        return 0;
    }
    std::uint64_t overhead = 0;
    if (work.flags & kind_traditional) {
        overhead = check_traditional_header(work);
    } else if (work.flags & kind_aes_mask) {
        overhead = check_aes_header(work);
    }
    // The traditional check needs the directory's CRC, so it runs before the CRC restarts.
    work.crc = 0;  // the CRC-32 of no data
    // A packed size smaller than its own encryption overhead leaves nothing to read.
    const std::uint64_t remaining = work.packed_size > overhead ? work.packed_size - overhead : 0;
    const std::int64_t here = seek(0, seek_current);
    data_end_ = here < 0 ? 0 : static_cast<std::uint64_t>(here) + remaining;
    return remaining;
}

}  // namespace zipmore
