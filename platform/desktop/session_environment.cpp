// Mending the session variables after the platform is known.
#include "platform/desktop/session_environment.h"

#include "platform/desktop/display_check.h"

#include <sys/stat.h>

#include <cstdlib>

namespace platform {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both read as empty.
    return value != nullptr ? value : "";
}

bool IsSocket(const std::string& path) {
    struct stat status {};
    // stat follows links; a missing path or one that is not a socket gives false.
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

void KeepSessionBusFromLaunching() {
    // An address that is already set is kept, even one naming a bus that has gone.
    if (!Variable("DBUS_SESSION_BUS_ADDRESS").empty()) {
        return;
    }
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (!runtime.empty() && IsSocket(runtime + "/bus")) {
        return;  // the library finds the user's bus there by itself
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

void JudgeSessionByPlatform(const std::string& platformName) {
    // The environment changes only on the xcb platform, and only when no Wayland display can be
    // opened.
    if (platformName != "xcb" || CanOpenWaylandDisplay()) {
        return;
    }
    ::unsetenv("WAYLAND_DISPLAY");
    // Any other session type is left as it is.
    if (Variable("XDG_SESSION_TYPE") == "wayland") {
        ::setenv("XDG_SESSION_TYPE", "x11", 1);
    }
}

}  // namespace platform
