// Remote control of the running program from another process (tintwallctl).
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// Sends one request line (see remote_protocol.h) to the program running with the runtime folder
// `folder` and returns its answer line; std::nullopt when no program is running there. Throws
// std::runtime_error with a text for the user when the folder is not private, the listener is
// another user's, or no answer came within `timeout`.
std::optional<std::string> SendRequest(const std::string& folder, const std::string& line,
                                       std::chrono::milliseconds timeout);

}  // namespace platform
