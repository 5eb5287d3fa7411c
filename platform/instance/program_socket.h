// The client's side of the running program's socket, step by step, for the hand-off of a second
// start and for remote requests. Every step waits no longer than the deadline it is given.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

using Deadline = std::chrono::steady_clock::time_point;

// File names inside the private runtime folder.
constexpr char kSocketName[] = "socket";
constexpr char kLockName[] = "lock";

// An open connection to the program; closed when this goes.
class ProgramConnection {
  public:
    enum class Outcome { Connected, NobodyListens, Busy };

    // Connects without waiting: NobodyListens when there is no socket or no listener at
    // `socketPath`, Busy when the listener does not take connections now (it is stopped or hung).
    explicit ProgramConnection(const std::string& socketPath);
    ~ProgramConnection();
    ProgramConnection(const ProgramConnection&) = delete;
    ProgramConnection& operator=(const ProgramConnection&) = delete;

    Outcome outcome() const { return outcome_; }
    // True when the listener runs as this user.
    bool listenerIsThisUser() const;
    // Sends `line` and "\n"; false when it could not be sent before the deadline.
    bool sendLine(const std::string& line, Deadline deadline);
    // The answer line without its "\n"; std::nullopt when none came before the deadline or the
    // program closed the connection first.
    std::optional<std::string> readLine(Deadline deadline);

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::NobodyListens;
};

}  // namespace platform
