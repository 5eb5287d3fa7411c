// The entry loop of a run and the two ways an entry's data leave it: memory or a file.
#include <fcntl.h>
#include <unistd.h>

#include "inflater.h"
#include "system_codes.h"
#include "target_folder.h"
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

// The destination prefix is the caller's and may hold links; only the part below it comes from
// the archive. A name the event callback moved elsewhere trusts its own folder instead.
void split_target(const std::string& name, const std::string& prefix, std::string& base,
                  std::string& relative) {
    if (!prefix.empty() && name.compare(0, prefix.size(), prefix) == 0) {
        base = prefix;
        relative = name.substr(prefix.size());
        return;
    }
    base = path_root(name) + path_directory(name);
    relative = name.substr(base.size());
}

// Time first, then attributes: a read-only file can still take its time through the descriptor.
std::uint32_t finish_target(file& target, const entry& work) {
    target.set_time(work.date, work.time);
    if (target.error) {
        return target.error;
    }
    return apply_attributes(target.handle, file_attributes(work));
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
    inflater->open();
    prefix_ = prefix;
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
        if (work.action == action_memory) {
            extract_to_memory(stored, work);
        } else if (work.action == action_file) {
            fail_entry(write_entry(stored, work));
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
    inflater->close();
}

void zip::check_entry(const zip_entry& stored, const zip_entry& work) {
    if (entry_failed()) {
        return;
    }
    if ((work.flags & kind_aes_mask) == 0 && stored.crc != work.crc) {
        fail_entry(error_crc);
    } else if (running_task->entry_done != stored.size) {
        fail_entry(error_archive_damaged);
    }
}

void zip::read_entry_data(const zip_entry& stored, zip_entry& work, file* output) {
    if (work.flags & kind_stored) {
        copy_data(work, output);
    } else if (work.flags & kind_deflated) {
        inflate_data(work, output);
    } else {
        fail_entry(error_unsupported_type);
        return;
    }
    // A failed write stops the data early; its own code is the entry's, not a short size.
    if (output == nullptr || output->error == 0) {
        check_entry(stored, work);
    }
}

void zip::extract_to_memory(const zip_entry& stored, zip_entry& work) {
    if (!is_directory_entry(work)) {
        read_entry_data(stored, work, nullptr);
    }
}

std::uint32_t zip::write_entry(const zip_entry& stored, zip_entry& work) {
    if (!stays_inside(stored.name)) {
        return error_bad_pathname;
    }
    // A folder entry stored without its trailing "/" still names the folder itself.
    if ((work.attributes & attribute_directory) && !work.name.empty() && work.name.back() != '/') {
        work.name += '/';
    }
    std::string base;
    std::string relative;
    split_target(work.name, prefix_, base, relative);
    if (path_root(base).empty()) {
        return error_bad_pathname;
    }
    descriptor folder;
    std::string leaf;
    if (const std::uint32_t code = open_target_folder(base, relative, folder, leaf)) {
        return code;
    }
    if (leaf.empty()) {
        file target(folder.release());
        return finish_target(target, work);
    }
    return extract_to_file(stored, work, folder.get(), leaf);
}

// The entry goes to a new temporary file beside the target, which replaces the target only once
// every check passed: a wrong password, damaged data or a full disk leave the old file as it was.
std::uint32_t zip::extract_to_file(const zip_entry& stored, zip_entry& work, int folder,
                                   const std::string& leaf) {
    descriptor handle;
    std::string temporary;
    if (const std::uint32_t code = create_temporary(folder, handle, temporary)) {
        return code;
    }
    file output(handle.release());
    read_entry_data(stored, work, &output);
    std::uint32_t code = output.error;
    if (code == 0 && !entry_failed()) {
        code = finish_target(output, work);
    }
    if (code == 0 && !entry_failed() && ::fsync(output.handle) != 0) {
        code = last_system_code();
    }
    const bool finished = code == 0 && !entry_failed();
    if (finished) {
        code = publish_temporary(folder, output.handle, temporary, leaf);
    } else if (!temporary.empty()) {
        ::unlinkat(folder, temporary.c_str(), 0);
    }
    output.close();
    return code;
}

}  // namespace zipmore
