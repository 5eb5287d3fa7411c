// The session variables this process passes on: no bus launched of its own, and a Wayland
// session left over from elsewhere forgotten on X11.
#include "platform/desktop/session_environment.h"
#include "platform/desktop/desktop_session.h"
#include "temp_home.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using platform::desktop::DesktopKind;

// Returns "(unset)" for a missing variable, so an expectation can tell it apart from a variable
// set to an empty string.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "(unset)" : value;
}

// A listening socket at `path` for the test's lifetime.
class Listener {
  public:
    // The zero-initialised address leaves sun_path terminated only when path is shorter than
    // sun_path. The socket listens, so code that probes the path finds a live endpoint.
    explicit Listener(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size());
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd_, 1), 0);
    }
    // Closing the descriptor leaves the socket file on disk, so tests remove it themselves.
    ~Listener() { ::close(fd_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

  private:
    int fd_;
};

// The test checks three cases in order. An address that is already set is kept. With no address, a
// live socket named "bus" in the runtime folder leaves the variable unset. With neither, the
// variable becomes "disabled:".
TEST(SessionBus, MarkedAbsentOnlyWhenNeitherAnAddressNorTheUsersBusExists) {
    TempHome home;
    home.setEnv("XDG_RUNTIME_DIR", home.path());
    home.setEnv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere");
    platform::KeepSessionBusFromLaunching();
    EXPECT_EQ(Variable("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/elsewhere");

    home.setEnv("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    {
        const Listener bus(home.path() + "bus");
        platform::KeepSessionBusFromLaunching();
        EXPECT_EQ(Variable("DBUS_SESSION_BUS_ADDRESS"), "(unset)") << "the library finds it";
    }
    // The socket file outlives its listener, so it is removed here to leave no bus at the path.
    std::filesystem::remove(home.path() + "bus");
    platform::KeepSessionBusFromLaunching();
    EXPECT_EQ(Variable("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

// Every desktop hint is cleared so that detection rests only on DISPLAY, the session type and the
// Wayland display.
TEST(SessionByPlatform, ALeftoverWaylandDisplayIsDroppedOnX11) {
    TempHome home;
    home.setEnv("XDG_RUNTIME_DIR", home.path());
    home.setEnv("XDG_CURRENT_DESKTOP", std::nullopt);
    home.setEnv("XDG_SESSION_DESKTOP", std::nullopt);
    home.setEnv("DESKTOP_SESSION", std::nullopt);
    home.setEnv("SWAYSOCK", std::nullopt);
    home.setEnv("KDE_FULL_SESSION", std::nullopt);
    home.setEnv("DISPLAY", ":0");
    home.setEnv("XDG_SESSION_TYPE", "wayland");
    home.setEnv("WAYLAND_DISPLAY", "wayland-7");
    const auto detected = [] {
        return platform::desktop::DetectDesktop(platform::desktop::ProcessEnvironment);
    };

    // With the platform "wayland" nothing changes. With "xcb", the Wayland session is kept only
    // while a compositor listens at wayland-7 in the runtime folder.
    platform::JudgeSessionByPlatform("wayland");
    EXPECT_EQ(Variable("WAYLAND_DISPLAY"), "wayland-7") << "not on X11: kept";
    {
        const Listener compositor(home.path() + "wayland-7");
        platform::JudgeSessionByPlatform("xcb");
        EXPECT_EQ(detected(), DesktopKind::Unknown) << "a compositor answers: a Wayland session";
    }
    // With no listener left, the leftover Wayland display is unset and the session type is
    // rewritten to x11. After that the desktop is detected as plain X11.
    platform::JudgeSessionByPlatform("xcb");
    EXPECT_EQ(Variable("WAYLAND_DISPLAY"), "(unset)");
    EXPECT_EQ(Variable("XDG_SESSION_TYPE"), "x11");
    EXPECT_EQ(detected(), DesktopKind::X11);
}

}  // namespace
