// Runs a program with an argument vector, never through a shell, and waits a bounded time.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform::desktop {

// Empty when the program ran and exited with status 0; else why not. A program still running at
// the timeout is killed with every process of its group.
std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       std::chrono::milliseconds timeout);

// ": " and the first line of what a program wrote to its error output, shortened; empty when it
// wrote nothing.
std::string FirstErrorLine(const std::string& errors);

}  // namespace platform::desktop
