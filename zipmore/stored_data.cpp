// Handing chunks on to the task, and copying stored data.
#include <algorithm>

#include "inflater.h"
#include "zipmore/task.h"

namespace zipmore {

bool zip::deliver(zip_entry& work, const std::uint8_t* bytes, std::size_t count) {
    task& job = *running_task;
    // Output beyond the declared size is never produced: the entry is damaged, and a small
    // stream announcing little cannot make the run inflate without end.
    if (count > work.size - job.entry_done) {
        fail_entry(error_archive_damaged);
        return false;
    }
    work.crc = crc32_update(work.crc, bytes, count);
    job.entry_done += count;
    if (count == buffer_size && job.on_event) {
        job.on_event(event_progress, job, &work);
    }
    if (job.on_data) {
        job.on_data(job, &work, bytes, count);
    }
    return job.error == 0;
}

void zip::copy_data(zip_entry& work, file* output) {
    std::uint64_t remaining = begin_data(work);
    std::uint8_t* buffer = in_buffer.get();
    while (remaining > 0) {
        const auto wanted =
            static_cast<std::int64_t>(std::min<std::uint64_t>(remaining, buffer_size));
        const std::int64_t got = read(buffer, wanted);
        if (got <= 0) {
            break;
        }
        const auto count = static_cast<std::size_t>(got);
        decrypt_chunk(work, buffer, count);
        if (!deliver(work, buffer, count)) {
            break;
        }
        if (output && output->write(buffer, got) != got) {
            break;
        }
        remaining -= count;
    }
    end_data(work);
}

}  // namespace zipmore
