// Choosing the backend from the session's environment, and the two spellings of one path.
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/path_spelling.h"

#include <gtest/gtest.h>

#include <map>

using platform::desktop::DesktopKind;

namespace {

// Variables missing from `environment` read as empty.
struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    DesktopKind expected;
};

TEST(DetectDesktop, ReadsTheSessionsOwnNames) {
    // XDG_CURRENT_DESKTOP is a colon-separated list whose first known name decides. In
    // "Pantheon:XFCE:GNOME", Pantheon is not known, so XFCE gives Xfce. SWAYSOCK identifies sway
    // without a name, and DESKTOP_SESSION is read when XDG_CURRENT_DESKTOP is absent. DISPLAY with
    // an unrecognised name gives X11, but XDG_SESSION_TYPE=wayland or a WAYLAND_DISPLAY turns the
    // same DISPLAY into Unknown.
    const Case cases[] = {
        {"gnome", {{"XDG_CURRENT_DESKTOP", "GNOME"}}, DesktopKind::Gnome},
        {"ubuntu gnome", {{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}, DesktopKind::Gnome},
        {"budgie", {{"XDG_CURRENT_DESKTOP", "Budgie:GNOME"}}, DesktopKind::Gnome},
        {"unity", {{"XDG_CURRENT_DESKTOP", "Unity:Unity7:ubuntu"}}, DesktopKind::Gnome},
        {"cinnamon", {{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}}, DesktopKind::Cinnamon},
        {"mate", {{"XDG_CURRENT_DESKTOP", "MATE"}}, DesktopKind::Mate},
        {"plasma",
         {{"XDG_CURRENT_DESKTOP", "KDE"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         DesktopKind::Kde},
        {"xfce", {{"XDG_CURRENT_DESKTOP", "XFCE"}, {"DISPLAY", ":0"}}, DesktopKind::Xfce},
        {"lxqt", {{"XDG_CURRENT_DESKTOP", "LXQt"}}, DesktopKind::Lxqt},
        {"sway by name", {{"XDG_CURRENT_DESKTOP", "sway"}}, DesktopKind::Sway},
        {"sway by socket",
         {{"SWAYSOCK", "/run/user/1/sway.sock"}, {"WAYLAND_DISPLAY", "w"}},
         DesktopKind::Sway},
        {"older session variable", {{"DESKTOP_SESSION", "mate"}}, DesktopKind::Mate},
        {"first known name wins",
         {{"XDG_CURRENT_DESKTOP", "Pantheon:XFCE:GNOME"}},
         DesktopKind::Xfce},
        {"plain X11 window manager",
         {{"XDG_CURRENT_DESKTOP", "i3"}, {"DISPLAY", ":1"}},
         DesktopKind::X11},
        {"X display of a Wayland session",
         {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}},
         DesktopKind::Unknown},
        {"unknown Wayland compositor",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}},
         DesktopKind::Unknown},
        {"no session at all", {}, DesktopKind::Unknown},
    };
    for (const Case& c : cases) {
        // Returns "" for an unset variable, so DetectDesktop cannot tell unset from empty.
        const auto lookup = [&](const std::string& name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::string() : found->second;
        };
        EXPECT_EQ(c.expected, platform::desktop::DetectDesktop(lookup)) << c.name;
    }
}

// The two spellings differ only by "./" before the last component. An empty previous spelling
// gives the plain path, the plain one gives the dotted one, and the dotted one gives the plain one
// again. URIs get the same treatment, with their percent-escapes kept.
TEST(SpellingOtherThan, AlternatesBetweenTwoNamesOfOneFile) {
    using platform::desktop::SpellingOtherThan;
    const std::string path = "/home/u/.local/share/Quillmar/Tintwall/tintwall.bmp";
    const std::string other = "/home/u/.local/share/Quillmar/Tintwall/./tintwall.bmp";
    EXPECT_EQ(path, SpellingOtherThan(path, ""));
    EXPECT_EQ(other, SpellingOtherThan(path, path));
    EXPECT_EQ(path, SpellingOtherThan(path, other));
    EXPECT_EQ("file:///a%20b/./x.bmp",
              SpellingOtherThan("file:///a%20b/x.bmp", "file:///a%20b/x.bmp"));
}

}  // namespace
