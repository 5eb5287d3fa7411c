// The entry loop of a run and the two ways an entry's data leave it: memory or a file.
#include <cstring>

#include "inflater.h"
#include "zipmore/task.h"

namespace zipmore {

namespace {

// Unix writers often leave the DOS directory bit clear, so a trailing "/" marks a folder too.
bool is_directory_entry(const entry& item) {
    return (item.attributes & attribute_directory) ||
           (!item.name.empty() && item.name.back() == '/');
}

// A stored name may only lead below the destination: no root, no drive, no parent step, and no
// zero byte that would cut the path short.
bool stays_inside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) {
        return false;
    }
    if (name.size() >= 2 && name[1] == ':') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

bool zip::entry_failed() const {
    return running_task->error != 0;
}

void zip::fail_entry(std::uint32_t code) {
    if (running_task->error == 0) {
        running_task->error = code;
    }
}

void zip::extract_entries(const std::string& prefix) {
    task& job = *running_task;
    z_stream& stream = inflater->stream;
    std::memset(&stream, 0, sizeof stream);
    inflater->started = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
    for (const zip_entry& stored : entries) {
        job.clear_error();
        zip_entry work = stored;
        work.action = job.default_action;
        if (!prefix.empty()) {
            work.name = prefix + work.name;
        }
        if (job.on_event) {
            job.on_event(event_entry, job, &work);
        }
        bool created = false;
        if (work.action == action_memory) {
            extract_to_memory(work);
        } else if (work.action == action_file) {
            fail_entry(write_entry(stored, work, created));
        }
        if (job.error == 0 && (work.flags & kind_aes_mask) == 0 && stored.crc != work.crc) {
            job.error = error_crc;
        }
        if (work.action == action_file && job.error != 0 && created) {
            file_delete(work.name);
        }
        job.done += stored.size;
        job.entry_done = 0;
        if (error != 0 || job.error == error_cancelled) {
            break;
        }
        if (job.error != 0) {
            job.current_name = work.name;
            job.report();
        } else if (job.on_event) {
            job.on_event(event_done, job, &work);
        }
    }
    if (inflater->started) {
        inflateEnd(&stream);
        inflater->started = false;
    }
}

std::uint32_t zip::write_entry(const zip_entry& stored, zip_entry& work, bool& created) {
    if (!stays_inside(stored.name)) {
        return error_bad_pathname;
    }
    // A folder entry stored without its trailing "/" still names the folder itself.
    if ((work.attributes & attribute_directory) && !work.name.empty() && work.name.back() != '/') {
        work.name += '/';
    }
    std::uint32_t code = make_directories(work.name);
    if (code == 0 && !is_directory_entry(work)) {
        code = extract_to_file(work, created);
    }
    return code == 0 ? set_file_info(work) : code;
}

void zip::extract_to_memory(zip_entry& work) {
    if (is_directory_entry(work)) {
        return;
    }
    if (work.flags & kind_stored) {
        copy_data(work, nullptr);
    } else if (work.flags & kind_deflated) {
        inflate_data(work, nullptr);
    } else {
        fail_entry(error_unsupported_type);
    }
}

std::uint32_t zip::extract_to_file(zip_entry& work, bool& created) {
    file_delete(work.name);
    file output(work.name, mode_write_create);
    if (output.error) {
        return output.error;
    }
    created = true;
    if (work.flags & kind_stored) {
        copy_data(work, &output);
    } else if (work.flags & kind_deflated) {
        inflate_data(work, &output);
    } else {
        fail_entry(error_unsupported_type);
    }
    return output.error;
}

}  // namespace zipmore
