// The user's wallpaper setter as a child process: one-shot commands are waited for, a setter
// that keeps running (a background program that holds the wallpaper) is left running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace platform::desktop {

struct SetterRun {
    enum class State { NotStarted, Exited, Crashed, StillRunning };
    State state = State::NotStarted;
    int exitStatus = 0;  // when Exited
    std::string errors;  // the start of its error output, at most kSetterErrorCap bytes
    pid_t group = 0;     // its process group, when StillRunning
};

// More of a setter's error output is not kept: one line of it reaches the user.
inline constexpr std::size_t kSetterErrorCap = 64 * 1024;

// Starts the program in a session and process group of its own (so that it outlives a closed
// terminal), its input and output on /dev/null, its error output kept. Waits until it exits or
// `settle` has passed, whichever comes first.
SetterRun StartSetter(const std::string& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds settle);

// Ends a setter left running, with every process of its group, and collects its status.
void EndSetter(pid_t group);

}  // namespace platform::desktop
