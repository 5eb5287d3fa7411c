// Wallpaper setting: the backend is chosen from the running session, or is the user's own
// command when one is set, and a failure is handed on for showing once until it changes.
#include "platform/desktop/wallpaper.h"

#include "platform/desktop/backends.h"
#include "platform/desktop/desktop_session.h"

#include <filesystem>
#include <mutex>

namespace platform {
namespace {

using desktop::BackendOutcome;
using desktop::DesktopKind;

BackendOutcome SetThrough(DesktopKind kind, const std::string& path) {
    switch (kind) {
        case DesktopKind::Gnome:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Gnome, path);
        case DesktopKind::Cinnamon:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Cinnamon, path);
        case DesktopKind::Mate:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Mate, path);
        case DesktopKind::Kde:
            return desktop::SetKdeWallpaper(path, QDBusConnection::sessionBus());
        case DesktopKind::Xfce:
            return desktop::SetXfceWallpaper(path, QDBusConnection::sessionBus());
        case DesktopKind::Lxqt:
            return desktop::SetLxqtWallpaper(path);
        case DesktopKind::Sway:
            return desktop::SetSwayWallpaper(path);
        case DesktopKind::X11:
            return desktop::SetX11Wallpaper(path);
        case DesktopKind::Unknown:
            break;
    }
    return desktop::Failed(
        "no desktop that Tintwall knows is running; set a command that sets the wallpaper with "
        "\"tintwallctl wallpaper --command 'PROGRAM ARGUMENTS %f'\"");
}

WallpaperResult SetUnreported(const std::string& filePath) {
    std::error_code error;
    const std::string path = std::filesystem::absolute(filePath, error).lexically_normal().string();
    if (error || !std::filesystem::is_regular_file(path, error)) {
        return WallpaperResult{false, "", "the picture " + filePath + " does not exist"};
    }
    if (const std::string command = WallpaperCommand(); !command.empty()) {
        const BackendOutcome outcome = desktop::RunWallpaperCommand(command, path);
        return WallpaperResult{outcome.applied, "command", outcome.reason};
    }
    const DesktopKind kind = desktop::DetectDesktop(desktop::ProcessEnvironment);
    const BackendOutcome outcome = SetThrough(kind, path);
    return WallpaperResult{outcome.applied, desktop::DesktopName(kind), outcome.reason};
}

// A failure is new when its text differs from the one handed on last; a success forgets it.
void MarkReport(WallpaperResult& result) {
    static std::mutex guard;
    static std::string lastReported;
    const std::lock_guard lock(guard);
    if (result.applied) {
        lastReported.clear();
        return;
    }
    result.reportNow = result.reason != lastReported;
    lastReported = result.reason;
}

}  // namespace

WallpaperResult SetDesktopWallpaper(const std::string& filePath) {
    WallpaperResult result = SetUnreported(filePath);
    MarkReport(result);
    return result;
}

}  // namespace platform
