// One extraction job over one archive: its settings, callbacks, password, progress counters and
// result. A run visits every entry in directory order and asks the event callback what to do.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "zipmore/zip.h"

namespace zipmore {

// Actions of an entry's working copy.
inline constexpr std::uint8_t action_skip = 4;
inline constexpr std::uint8_t action_memory = 5;
inline constexpr std::uint8_t action_file = 6;

// Events raised by a run; the third argument of `on_event` is named beside each.
inline constexpr int event_open = 1;      // the `zip` object
inline constexpr int event_entry = 2;     // the working `zip_entry`; may change action and name
inline constexpr int event_progress = 3;  // the working `zip_entry`, before a full chunk
inline constexpr int event_done = 4;      // the working `zip_entry`, after a clean entry
inline constexpr int event_error = 6;     // null; error, result, error_text, current_name set

class task {
  public:
    task() = default;
    // The password is wiped before its memory is given back.
    ~task();
    task(const task&) = delete;
    task& operator=(const task&) = delete;

    using event_callback = std::function<void(int event, task& job, void* subject)>;
    using data_callback = std::function<void(task& job, zip_entry* work, const std::uint8_t* bytes,
                                             std::size_t count)>;

    // Default action skip, no callbacks, no user data, no password, then `clear`.
    void reset();
    // `clear_error`, then result and the counters to 0.
    void clear();
    // Error 0, empty error text and name.
    void clear_error();
    // Runs over the archive; `prefix` goes unchanged in front of every entry name, so a folder
    // prefix ends with "/". Returns `result`.
    std::uint32_t run(const std::string& archive_path, const std::string& prefix);
    // Makes the current error the result and raises `event_error`.
    void report();

    std::uint64_t done = 0;
    std::uint64_t entry_done = 0;
    std::uint64_t total = 0;
    std::uint32_t error = 0;
    std::string error_text;
    std::string current_name;
    std::uint8_t default_action = action_skip;
    std::string password;
    void* user_data = nullptr;
    event_callback on_event;
    data_callback on_data;
    std::uint32_t result = 0;

  private:
    void run_archive(const std::string& archive_path, const std::string& prefix);
};

// The attribute bits a written file receives: "normal" for 0, else the byte AND 0x37.
std::uint32_t file_attributes(const entry& item);

}  // namespace zipmore
