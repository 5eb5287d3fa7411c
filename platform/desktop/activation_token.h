// The activation token a second start brings along, so that the window it shows gets the focus
// instead of being held back by the desktop's focus-stealing prevention.
#pragma once

#include <string>

namespace platform {

// Call just before activating the window `window` (its native id) on Qt's platform
// `platformName`. On Wayland the token goes to XDG_ACTIVATION_TOKEN, which Qt's Wayland platform
// hands to xdg-activation at the next activation; on X11 it becomes the window's _NET_STARTUP_ID
// (the window manager reads the launch's time from it). An empty token changes nothing.
void UseActivationToken(const std::string& platformName, unsigned long window,
                        const std::string& token);

}  // namespace platform
