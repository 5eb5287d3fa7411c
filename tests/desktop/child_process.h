// Real desktop components started by a test: child processes that cannot outlive it, and the
// waiting that keeps a test from hanging on one that never comes up.
#pragma once

#include "tool_run.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A running child in its own process group; the whole group is ended when this goes.
class ChildProcess {
  public:
    // Runs arguments[0] (an absolute path) with the test's environment plus `environment`;
    // `inheritedFd` stays open in the child (for programs that report through a descriptor).
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment = {}, int inheritedFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // True while the child has not exited.
    bool running();
    // The exit code once the child has exited by itself; -1 while it runs or after a signal.
    int exitCode() const;

  private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// Polls `condition` until it holds or `timeout` passes; returns its last answer.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Reads one line a child writes to the pipe's read end, waiting at most `timeout`.
std::string ReadLineFrom(int fd, std::chrono::milliseconds timeout);
