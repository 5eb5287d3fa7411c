// Session detection from XDG_CURRENT_DESKTOP and its older and desktop-specific relatives.
#include "platform/desktop/desktop_session.h"

#include "app/foundation/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

namespace platform::desktop {
namespace {

// Names as session files spell them, lower-cased. Budgie, Unity and Ubuntu's GNOME keep their
// background in GNOME's settings; "x-cinnamon" is Cinnamon's registered name.
DesktopKind KindOfName(const std::string& name) {
    // Built once, on the first call. Names match only whole, so "ubuntu" or "gnome-shell" map to
    // nothing here.
    static const std::vector<std::pair<std::string, DesktopKind>> names = {
        {"gnome", DesktopKind::Gnome},
        {"gnome-classic", DesktopKind::Gnome},
        {"gnome-flashback", DesktopKind::Gnome},
        {"budgie", DesktopKind::Gnome},
        {"budgie-desktop", DesktopKind::Gnome},
        {"unity", DesktopKind::Gnome},
        {"x-cinnamon", DesktopKind::Cinnamon},
        {"cinnamon", DesktopKind::Cinnamon},
        {"mate", DesktopKind::Mate},
        {"kde", DesktopKind::Kde},
        {"plasma", DesktopKind::Kde},
        {"plasmawayland", DesktopKind::Kde},
        {"xfce", DesktopKind::Xfce},
        {"xubuntu", DesktopKind::Xfce},
        {"lxqt", DesktopKind::Lxqt},
        {"sway", DesktopKind::Sway},
    };
    // Lower-casing first lets "GNOME" or "KDE", as sessions often export them, match the entries
    // above. The scan is linear and the first equal entry wins.
    const std::string lowered = LowerAscii(name);
    for (const auto& [known, kind] : names) {
        if (lowered == known) {
            return kind;
        }
    }
    return DesktopKind::Unknown;
}

// Takes the first colon-separated entry with a known kind and skips unknown ones. For example,
// "ubuntu:GNOME" gives Gnome, since "ubuntu" is not listed. An empty list yields no entries and so
// gives Unknown.
DesktopKind FirstKnownName(const std::string& list) {
    std::istringstream names(list);
    std::string name;
    while (std::getline(names, name, ':')) {
        if (const DesktopKind kind = KindOfName(name); kind != DesktopKind::Unknown) {
            return kind;
        }
    }
    return DesktopKind::Unknown;
}

}  // namespace

DesktopKind DetectDesktop(const EnvironmentLookup& environment) {
    // The first variable with any known entry decides, so XDG_SESSION_DESKTOP and DESKTOP_SESSION
    // matter only when XDG_CURRENT_DESKTOP names nothing known. For example, an unset
    // XDG_CURRENT_DESKTOP with DESKTOP_SESSION=plasma gives Kde.
    for (const char* variable : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION"}) {
        if (const DesktopKind kind = FirstKnownName(environment(variable));
            kind != DesktopKind::Unknown) {
            return kind;
        }
    }
    // Only a non-empty value counts here; what it holds is never read.
    if (!environment("SWAYSOCK").empty()) {
        return DesktopKind::Sway;
    }
    if (!environment("KDE_FULL_SESSION").empty()) {
        return DesktopKind::Kde;
    }
    // A Wayland session's X display belongs to its compatibility server, whose root window
    // nobody sees.
    const bool wayland = !environment("WAYLAND_DISPLAY").empty() ||
                         LowerAscii(environment("XDG_SESSION_TYPE")) == "wayland";
    // Reached only when no session name and no sway or KDE hint matched, so X11 stands for an X
    // session whose desktop is otherwise unknown.
    if (!wayland && !environment("DISPLAY").empty()) {
        return DesktopKind::X11;
    }
    return DesktopKind::Unknown;
}

std::string ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // An unset variable and one set to an empty value both come back empty, and DetectDesktop
    // treats them alike.
    return value ? std::string(value) : std::string();
}

std::string DesktopName(DesktopKind kind) {
    switch (kind) {
        case DesktopKind::Gnome:
            return "gnome";
        case DesktopKind::Cinnamon:
            return "cinnamon";
        case DesktopKind::Mate:
            return "mate";
        case DesktopKind::Kde:
            return "kde";
        case DesktopKind::Xfce:
            return "xfce";
        case DesktopKind::Lxqt:
            return "lxqt";
        case DesktopKind::Sway:
            return "sway";
        case DesktopKind::X11:
            return "x11";
        case DesktopKind::Unknown:
            break;
    }
    // Unknown, and any value outside the listed cases, prints as "none".
    return "none";
}

}  // namespace platform::desktop
