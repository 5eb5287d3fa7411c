// The X root window's work area properties, read through xcb.
#include "platform/desktop/work_areas.h"

#include "xcb_handles.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace platform::desktop {
namespace {

// No desktop has more monitors or virtual desktops than this many rectangles' worth of values.
constexpr std::uint32_t kLargestValueCount = 4 * 256;

// Interns with only-if-exists set, so a name the server has never seen creates no atom. A missing
// reply means the request failed; it is turned into XCB_ATOM_NONE just as an unknown name is.
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const std::string& name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.c_str()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property of the given type; empty when it is missing or of
// another kind.
std::vector<std::uint32_t> Values(xcb_connection_t* connection, xcb_window_t window,
                                  const std::string& name, xcb_atom_t type = XCB_ATOM_CARDINAL) {
    // A name unknown to the server cannot be a property of any window, so the get-property round
    // trip is skipped.
    const xcb_atom_t atom = ExistingAtom(connection, name);
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    // Nothing is deleted, and the read starts at offset 0. At most kLargestValueCount 32-bit
    // values come back; any values beyond that are not returned.
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, atom, type, 0, kLargestValueCount),
            nullptr),
        &std::free);
    // A missing property comes back with format 0. Format 8 or 16 would make the 32-bit reading
    // below wrong, so only format 32 passes.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by 4 gives the number of 32-bit values. For
    // example, 16 bytes give 4 values.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<std::uint32_t>(values, values + count);
}

// Where `window` lies on the root window; none when the server does not say.
std::optional<ScreenRect> WindowRect(xcb_connection_t* connection, xcb_window_t root,
                                     xcb_window_t window) {
    // The geometry reply gives the size, and translating the window's (0,0) to root coordinates
    // gives its top-left on the root.
    const XcbReply<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    const XcbReply<xcb_translate_coordinates_reply_t> corner(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr),
        &std::free);
    // Both replies are needed. If the window has gone or either request failed, the result is
    // none, yet the strut is still kept below.
    if (!size || !corner) {
        return std::nullopt;
    }
    // The far corner is the origin plus the size. For example, corner (100, 0) and size 1920×30
    // give (100, 0, 2020, 30).
    return ScreenRect{corner->dst_x, corner->dst_y, corner->dst_x + size->width,
                      corner->dst_y + size->height};
}

// The struts of the managed windows shown on `desktop`: a window on another virtual desktop
// reserves no room on this one.
std::vector<X11Strut> Struts(xcb_connection_t* connection, xcb_window_t root,
                             std::uint32_t desktop) {
    constexpr std::uint32_t kEveryDesktop = 0xffffffff;
    std::vector<X11Strut> struts;
    // Each entry of the root's client list is a window id read as a 32-bit value.
    for (const std::uint32_t window :
         Values(connection, root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
        const std::vector<std::uint32_t> shownOn = Values(connection, window, "_NET_WM_DESKTOP");
        // A window with no desktop property is kept, and so is one marked kEveryDesktop. Only a
        // window that names another desktop is skipped.
        if (!shownOn.empty() && shownOn.front() != kEveryDesktop && shownOn.front() != desktop) {
            continue;
        }
        // The partial strut wins. The plain strut is read only when the partial one is missing or
        // not 32-bit.
        std::vector<std::uint32_t> strut = Values(connection, window, "_NET_WM_STRUT_PARTIAL");
        if (strut.empty()) {
            strut = Values(connection, window, "_NET_WM_STRUT");
        }
        // A window with neither property reserves nothing and is left out.
        if (!strut.empty()) {
            struts.push_back(X11Strut{std::move(strut), WindowRect(connection, root, window)});
        }
    }
    return struts;
}

}  // namespace

X11WorkAreaProperties ReadX11WorkAreaProperties(const std::string& displayName) {
    int screenNumber = 0;
    // An empty name passes nullptr, so xcb falls back to $DISPLAY; xcb also sets screenNumber to
    // the screen the name selects.
    const XcbConnection connection(
        xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber));
    // On this failure the connection is still released by XcbConnection when the function returns.
    if (xcb_connection_has_error(connection.get()) != 0) {
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // Steps to the chosen screen. For example, ":0.1" gives screenNumber 1 and one step; the loop
    // stops early if the server lists fewer screens.
    for (; screens.rem > 0 && screenNumber > 0; --screenNumber) {
        xcb_screen_next(&screens);
    }
    // A screen number beyond the server's screens yields empty properties.
    if (screens.rem == 0) {
        return {};
    }
    const xcb_window_t root = screens.data->root;
    X11WorkAreaProperties properties;
    const std::vector<std::uint32_t> current =
        Values(connection.get(), root, "_NET_CURRENT_DESKTOP");
    // Without _NET_CURRENT_DESKTOP, desktop 0 is assumed. The number also names the GTK property,
    // so desktop 2 reads "_GTK_WORKAREAS_D2".
    properties.currentDesktop = current.empty() ? 0 : current.front();
    properties.gtk = Values(connection.get(), root,
                            "_GTK_WORKAREAS_D" + std::to_string(properties.currentDesktop));
    // The whole list is stored; no entry for the current desktop is picked here.
    properties.net = Values(connection.get(), root, "_NET_WORKAREA");
    properties.rootWidth = screens.data->width_in_pixels;
    properties.rootHeight = screens.data->height_in_pixels;
    // Struts are read last and filtered to the same current desktop as the GTK property.
    properties.struts = Struts(connection.get(), root, properties.currentDesktop);
    return properties;
}

}  // namespace platform::desktop
