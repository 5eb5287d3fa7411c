// Which desktop the session runs, read from the variables a session manager exports.
#pragma once

#include <functional>
#include <string>

namespace platform::desktop {

enum class DesktopKind { Unknown, Gnome, Cinnamon, Mate, Kde, Xfce, Lxqt, Sway, X11 };

// Looks up one environment variable; an empty text when it is not set.
using EnvironmentLookup = std::function<std::string(const std::string& name)>;

// The desktop named first in XDG_CURRENT_DESKTOP (or the older DESKTOP_SESSION), else sway when
// its socket is announced, else plain X11 when an X display exists outside a Wayland session.
DesktopKind DetectDesktop(const EnvironmentLookup& environment);

// The process's own environment.
std::string ProcessEnvironment(const std::string& name);

// The backend's short name as tintwallctl prints it ("gnome", "kde", ...).
std::string DesktopName(DesktopKind kind);

}  // namespace platform::desktop
