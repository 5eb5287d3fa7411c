// The monitors with the work areas the running desktop publishes for them.
#pragma once

#include "platform/system/monitor_layout.h"

#include <vector>

namespace platform {

// Every monitor as ConnectedMonitors gives it, each with its work area from the best source the
// desktop has: sway's workspace rectangles on sway; on X11 `_GTK_WORKAREAS_D<n>` (one per monitor),
// else `_NET_WORKAREA` cut to the monitor; else the one Qt gives. Needs a running
// QGuiApplication, as ConnectedMonitors does.
std::vector<Monitor> DesktopMonitors();

}  // namespace platform
