// Each monitor's work area as the desktop publishes it: the rectangles of the X root window's
// properties and of sway's replies, matched to the monitors, and the choice among those sources.
#pragma once

#include "platform/system/monitor_layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

// One work area per monitor, in the monitors' order, on the desktop in device pixels; none where
// the source says nothing of that monitor.
using WorkAreas = std::vector<std::optional<ScreenRect>>;

// `_GTK_WORKAREAS_D<n>`: x, y, width and height of each monitor's free area, in root window
// pixels; each rectangle is the work area of the monitor its centre lies on.
WorkAreas GtkWorkAreas(const std::vector<Monitor>& monitors,
                       const std::vector<std::uint32_t>& values);

// `_NET_WORKAREA`: x, y, width and height for each virtual desktop, one rectangle spanning every
// monitor; the current desktop's rectangle cut to each monitor it covers.
WorkAreas NetWorkAreas(const std::vector<Monitor>& monitors,
                       const std::vector<std::uint32_t>& values, std::uint32_t currentDesktop);

// sway's `get_workspaces` reply: the rectangle of each output's visible workspace, by the output's
// name, in the compositor's logical pixels, which grow by the monitor's pixel ratio from its
// top-left corner.
WorkAreas SwayWorkAreas(const std::vector<Monitor>& monitors, const std::string& reply);

// A window that reserves room at the edges of the root window: its `_NET_WM_STRUT_PARTIAL` (left,
// right, top and bottom widths, then where each begins and ends along its edge) or `_NET_WM_STRUT`
// (the four widths, each along the whole edge), and where the window itself lies.
struct X11Strut {
    std::vector<std::uint32_t> values;
    std::optional<ScreenRect> window;
};

// The room the windows reserve on the root window, `rootWidth` by `rootHeight`: each monitor
// loses, from each edge, the room of every strut that reaches into it, and, where a window
// reserves room at an edge, the window's own rectangle on that monitor (a panel on a monitor
// shorter or narrower than the root window may count its room from the monitor's edge instead).
// None for every monitor when no window reserves any room.
WorkAreas StrutWorkAreas(const std::vector<Monitor>& monitors, const std::vector<X11Strut>& struts,
                         std::uint32_t rootWidth, std::uint32_t rootHeight);

// Each monitor's work area from the first source that has one for it; the others keep theirs.
void TakeWorkAreas(std::vector<Monitor>& monitors, const std::vector<WorkAreas>& sources);

// The X root window's work area properties; a missing one is empty.
struct X11WorkAreaProperties {
    std::uint32_t currentDesktop = 0;  // _NET_CURRENT_DESKTOP, 0 when missing
    std::vector<std::uint32_t> gtk;    // _GTK_WORKAREAS_D<current desktop>
    std::vector<std::uint32_t> net;    // _NET_WORKAREA
    std::uint32_t rootWidth = 0;
    std::uint32_t rootHeight = 0;
    // The struts of the managed windows (_NET_CLIENT_LIST) on the current desktop or on all.
    std::vector<X11Strut> struts;
};

// Reads them from the display `displayName` names (DISPLAY's when empty); all empty when it
// cannot be opened.
X11WorkAreaProperties ReadX11WorkAreaProperties(const std::string& displayName = "");

// The work areas the X root window's properties give: `_GTK_WORKAREAS_D<n>` first, then the
// windows' struts (the window manager may cut one strut's room from every monitor in the single
// `_NET_WORKAREA` rectangle), then `_NET_WORKAREA` for the monitors they leave out.
std::vector<WorkAreas> X11WorkAreas(const std::vector<Monitor>& monitors,
                                    const X11WorkAreaProperties& properties);

}  // namespace platform::desktop
