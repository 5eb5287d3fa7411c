// The X root window's work area properties, read through xcb.
#include "platform/desktop/work_areas.h"

#include "xcb_handles.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::desktop {
namespace {

// No desktop has more monitors or virtual desktops than this many rectangles' worth of values.
constexpr std::uint32_t kLargestValueCount = 4 * 256;

xcb_atom_t ExistingAtom(xcb_connection_t* connection, const std::string& name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.c_str()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The CARDINAL values of a root property; empty when it is missing or of another kind.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t root,
                                     const std::string& name) {
    const xcb_atom_t atom = ExistingAtom(connection, name);
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, root, atom, XCB_ATOM_CARDINAL, 0, kLargestValueCount),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<std::uint32_t>(values, values + count);
}

}  // namespace

X11WorkAreaProperties ReadX11WorkAreaProperties(const std::string& displayName) {
    int screenNumber = 0;
    const XcbConnection connection(
        xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (; screens.rem > 0 && screenNumber > 0; --screenNumber) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return {};
    }
    const xcb_window_t root = screens.data->root;
    X11WorkAreaProperties properties;
    const std::vector<std::uint32_t> current =
        Cardinals(connection.get(), root, "_NET_CURRENT_DESKTOP");
    properties.currentDesktop = current.empty() ? 0 : current.front();
    properties.gtk = Cardinals(connection.get(), root,
                               "_GTK_WORKAREAS_D" + std::to_string(properties.currentDesktop));
    properties.net = Cardinals(connection.get(), root, "_NET_WORKAREA");
    return properties;
}

}  // namespace platform::desktop
