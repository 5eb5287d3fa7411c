// Runs a program with an argument vector, never through a shell, and waits a bounded time.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform::desktop {

// Empty when the program ran and exited with status 0; else why not.
std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       std::chrono::milliseconds timeout);

}  // namespace platform::desktop
