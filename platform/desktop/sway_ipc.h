// One request to sway, or a compositor that speaks its IPC, over its socket.
#pragma once

#include <cstdint>
#include <string>

namespace platform::desktop {

// Message types of the IPC protocol.
inline constexpr std::uint32_t kSwayRunCommand = 0;
inline constexpr std::uint32_t kSwayGetWorkspaces = 1;

// The socket SWAYSOCK announces; empty when none is.
std::string AnnouncedSwaySocket();

struct SwayReply {
    std::string payload;  // the reply's JSON text; empty when none arrived in time
    std::string error;    // why the request could not be sent; empty when it was
};

// Sends one message of `type` and waits a bounded time for its reply.
SwayReply SwayRequest(const std::string& socketPath, std::uint32_t type,
                      const std::string& payload);

}  // namespace platform::desktop
