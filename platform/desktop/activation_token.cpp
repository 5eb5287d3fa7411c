// Handing the activation token to the window system.
#include "platform/desktop/activation_token.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // xcb returns its reply from malloc, so the unique_ptr frees it with std::free on every path,
    // including the null reply that yields XCB_ATOM_NONE.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void SetStartupId(unsigned long window, const std::string& token) {
    // A connection of its own to the display that DISPLAY names, since the null name means the
    // environment's default.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_atom_t property = Atom(connection, "_NET_STARTUP_ID");
        const xcb_atom_t type = Atom(connection, "UTF8_STRING");
        // The property is only written when both atoms could be interned.
        if (property != XCB_ATOM_NONE && type != XCB_ATOM_NONE) {
            // Replaces any earlier startup id; format 8 means the length is counted in bytes of
            // the token.
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                                static_cast<xcb_window_t>(window), property, type, 8,
                                static_cast<std::uint32_t>(token.size()), token.data());
            // A round trip: the property is set before the window is activated.
            std::free(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
    }
    // xcb_connect returns a connection object even when the connection failed, so it is
    // disconnected on both paths.
    xcb_disconnect(connection);
}

}  // namespace

void UseActivationToken(const std::string& platformName, unsigned long window,
                        const std::string& token) {
    if (token.empty()) {
        return;
    }
    // For any other platform name, the token is left unused.
    if (platformName == "wayland") {
        ::setenv("XDG_ACTIVATION_TOKEN", token.c_str(), 1);
    } else if (platformName == "xcb") {
        SetStartupId(window, token);
    }
}

}  // namespace platform
