// Ownership of an xcb connection and of the replies xcb allocates for the caller.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace platform::desktop {

struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace platform::desktop
