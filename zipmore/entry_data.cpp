// Reading one entry's data: finding it behind the local header, copying stored data, inflating
// deflated data, and handing every chunk on.
#include <algorithm>

#include "format.h"
#include "inflater.h"
#include "zipmore/task.h"

namespace zipmore {

// True only when read returns exactly the requested count, so a short read at end of file and a
// failed read (-1) both give false.
bool zip::read_exact(std::uint8_t* bytes, std::size_t count) {
    return read(bytes, static_cast<std::int64_t>(count)) == static_cast<std::int64_t>(count);
}

void zip::skip_local_header(const zip_entry&) {
    std::uint8_t* header = in_buffer.get();
    // On a short read or a wrong signature the position stays wherever the read stopped and
    // nothing is skipped; the encryption checks and data reading then start from that position.
    if (!read_exact(header, local_header_length) || read32(header) != local_header_signature) {
        return;
    }
    // The name and extra lengths at offsets 26 and 28 are the local header's own, which this skip
    // relies on instead of the directory's copies, and they move the position onto the first byte
    // after the header.
    seek(std::int64_t{read16(header + 26)} + read16(header + 28), seek_current);
}

std::uint64_t zip::begin_data(zip_entry& work) {
    task& job = *running_task;
    // Cleared first so that a failed seek returns with no end position left over from the previous
    // entry.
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
    // From here work.crc accumulates over the delivered bytes, which check_entry later compares
    // with the directory's CRC.
    work.crc = crc32(0, nullptr, 0);
    job.entry_done = 0;
    // A packed size smaller than its own encryption overhead leaves nothing to read.
    const std::uint64_t remaining = work.packed_size > overhead ? work.packed_size - overhead : 0;
    const std::int64_t here = seek(0, seek_current);
    // The end of the data, where end_data reads the AES authentication code. For example, a
    // traditional entry with a packed size of 500 and a position of 1042 after its 12-byte header
    // gives remaining 488 and an end of 1530.
    data_end_ = here < 0 ? 0 : static_cast<std::uint64_t>(here) + remaining;
    return remaining;
}

bool zip::deliver(zip_entry& work, const std::uint8_t* bytes, std::size_t count) {
    task& job = *running_task;
    work.crc = crc32(work.crc, bytes, static_cast<uInt>(count));
    job.entry_done += count;
    // Only a full chunk raises a progress event, so a shorter last chunk is reported to on_data
    // alone.
    if (count == buffer_size && job.on_event) {
        job.on_event(event_progress, job, &work);
    }
    if (job.on_data) {
        job.on_data(job, &work, bytes, count);
    }
    // False once the job holds an error, whether the data callback or fail_entry set it, which
    // stops the copy and inflate loops.
    return job.error == 0;
}

void zip::copy_data(zip_entry& work, file* output) {
    std::uint64_t remaining = begin_data(work);
    std::uint8_t* buffer = in_buffer.get();
    // Stops at end of file, on a read failure, a failed delivery or a short write; end_data still
    // runs, and check_entry later sees any shortfall in entry_done.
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

void zip::inflate_data(zip_entry& work, file* output) {
    std::uint64_t remaining = begin_data(work);
    z_stream& stream = inflater->stream;
    // When the inflater never started or cannot be reset, the loop reads nothing, delivers zero
    // bytes once and leaves.
    bool ended = !inflater->started || inflateReset(&stream) != Z_OK;
    stream.avail_in = 0;
    stream.next_out = out_buffer.get();
    stream.avail_out = buffer_size;
    for (;;) {
        // Input is refilled only after zlib has consumed everything, and never beyond the entry's
        // remaining packed bytes.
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
        // Any result other than Z_OK ends the stream, including Z_STREAM_END at the normal end and
        // Z_BUF_ERROR when no progress is possible.
        if (!ended && inflate(&stream, Z_NO_FLUSH) != Z_OK) {
            ended = true;
        }
        // Output is handed on only when the buffer is full or the stream has ended, so every chunk
        // except the last is buffer_size bytes.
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
