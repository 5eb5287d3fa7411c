// A task's settings and its run over one archive.
#include "zipmore/task.h"

#include <new>

namespace zipmore {

namespace {

// Writes zeros through a volatile pointer so the compiler cannot drop the stores as dead writes.
// `clear` only sets the size to 0, so without the loop the secret's bytes would stay in the
// buffer.
void wipe(std::string& secret) {
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) {
        bytes[i] = 0;
    }
    secret.clear();
}

}  // namespace

task::~task() {
    wipe(password);
}

void task::reset() {
    default_action = action_skip;
    on_event = nullptr;
    on_data = nullptr;
    user_data = nullptr;
    // Wiped rather than only cleared, so a reused task holds no old password bytes.
    wipe(password);
    clear();
}

void task::clear() {
    clear_error();
    result = 0;
    done = 0;
    entry_done = 0;
    total = 0;
}

void task::clear_error() {
    error = 0;
    error_text.clear();
    current_name.clear();
}

void task::report() {
    result = error;
    if (on_event) {
        error_text = system_message(error);
        on_event(event_error, *this, nullptr);
    }
}

std::uint32_t task::run(const std::string& archive_path, const std::string& prefix) {
    clear();
    // Memory running out, in the library or in a callback, ends the run with its code.
    try {
        run_archive(archive_path, prefix);
    } catch (const std::bad_alloc&) {
        error = error_not_enough_memory;
        current_name = archive_path;
        report();
    }
    return result;
}

void task::run_archive(const std::string& archive_path, const std::string& prefix) {
    zip archive(archive_path);
    // Lets the archive's extraction steps set this task's error and counters.
    archive.running_task = this;
    if (archive.error == 0) {
        total = archive.read_directory();
        if (archive.error == 0 && on_event) {
            on_event(event_open, *this, &archive);
        }
        // The open callback may set `error`, for example to cancel; extraction then never starts.
        if (error == 0) {
            archive.extract_entries(prefix);
        }
    }
    // An archive failure replaces any error the task already holds.
    if (archive.error != 0) {
        error = archive.error;
    }
    // Only archive failures and cancellation are reported here, named after the archive. Any other
    // task error reaches `result` only if something else calls `report`.
    if (archive.error != 0 || error == error_cancelled) {
        current_name = archive_path;
        report();
    }
}

}  // namespace zipmore
