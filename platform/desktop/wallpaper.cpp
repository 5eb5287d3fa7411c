// Wallpaper setting: the backend is chosen from the running session, or is the user's own
// command when one is set, and a failure is handed on for showing once until it changes.
#include "platform/desktop/wallpaper.h"

#include "platform/desktop/backends.h"
#include "platform/desktop/desktop_session.h"

#include <filesystem>
#include <mutex>
#include <vector>

namespace platform {
namespace {

using desktop::BackendOutcome;
using desktop::DesktopKind;

// `pictures` holds at least one picture, the primary monitor's first; `spanned` when that one
// picture spans every monitor.
BackendOutcome SetThrough(DesktopKind kind, const std::vector<MonitorPicture>& pictures,
                          bool spanned) {
    const std::string& path = pictures.front().path;
    switch (kind) {
        case DesktopKind::Gnome:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Gnome, path, nullptr,
                                                  spanned);
        case DesktopKind::Cinnamon:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Cinnamon, path,
                                                  nullptr, spanned);
        case DesktopKind::Mate:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Mate, path, nullptr,
                                                  spanned);
        case DesktopKind::Kde:
            return desktop::SetKdeWallpapers(pictures, QDBusConnection::sessionBus());
        case DesktopKind::Xfce:
            return desktop::SetXfceWallpapers(pictures, QDBusConnection::sessionBus());
        case DesktopKind::Lxqt:
            return desktop::SetLxqtWallpaper(path);
        case DesktopKind::Sway:
            return desktop::SetSwayWallpapers(pictures);
        case DesktopKind::X11:
            return desktop::SetX11Wallpaper(path);
        case DesktopKind::Unknown:
            break;
    }
    return desktop::Failed(
        "no desktop that Tintwall knows is running; set a command that sets the wallpaper with "
        "\"tintwallctl wallpaper --command 'PROGRAM ARGUMENTS %f'\"");
}

// Makes every picture's path absolute; the reason when one of them is not a file.
std::string MakeAbsolute(std::vector<MonitorPicture>& pictures) {
    for (MonitorPicture& picture : pictures) {
        std::error_code error;
        const std::string path =
            std::filesystem::absolute(picture.path, error).lexically_normal().string();
        if (error || !std::filesystem::is_regular_file(path, error)) {
            return "the picture " + picture.path + " does not exist";
        }
        picture.path = path;
    }
    return "";
}

WallpaperResult SetUnreported(std::vector<MonitorPicture> pictures, bool spanned) {
    if (pictures.empty()) {
        return WallpaperResult{false, "", "no picture was given"};
    }
    if (const std::string problem = MakeAbsolute(pictures); !problem.empty()) {
        return WallpaperResult{false, "", problem};
    }
    if (const std::string command = WallpaperCommand(); !command.empty()) {
        const BackendOutcome outcome = desktop::RunWallpaperCommand(command, pictures.front().path);
        return WallpaperResult{outcome.applied, "command", outcome.reason};
    }
    const DesktopKind kind = desktop::DetectDesktop(desktop::ProcessEnvironment);
    const BackendOutcome outcome = SetThrough(kind, pictures, spanned);
    return WallpaperResult{outcome.applied, desktop::DesktopName(kind), outcome.reason};
}

// A failure is new when its text differs from the one handed on last; a success forgets it. The
// wallpaper and the lock screen each remember their own.
void MarkReport(WallpaperResult& result, std::string& lastReported) {
    static std::mutex guard;
    const std::lock_guard lock(guard);
    if (result.applied) {
        lastReported.clear();
        return;
    }
    result.reportNow = result.reason != lastReported;
    lastReported = result.reason;
}

std::string lastWallpaperReport;
std::string lastLockScreenReport;

}  // namespace

WallpaperResult SetDesktopWallpaper(const std::string& filePath) {
    WallpaperResult result = SetUnreported({MonitorPicture{"", 0, 0, filePath}}, false);
    MarkReport(result, lastWallpaperReport);
    return result;
}

bool DesktopSetsEachMonitor() {
    if (!WallpaperCommand().empty()) {
        return false;
    }
    const DesktopKind kind = desktop::DetectDesktop(desktop::ProcessEnvironment);
    return kind == DesktopKind::Kde || kind == DesktopKind::Xfce || kind == DesktopKind::Sway;
}

WallpaperResult SetMonitorWallpapers(const std::vector<MonitorPicture>& monitors) {
    WallpaperResult result = SetUnreported(monitors, false);
    MarkReport(result, lastWallpaperReport);
    return result;
}

WallpaperResult SetSpannedWallpaper(const std::string& filePath) {
    WallpaperResult result = SetUnreported({MonitorPicture{"", 0, 0, filePath}}, true);
    MarkReport(result, lastWallpaperReport);
    return result;
}

bool DesktopHasLockScreenSetting() {
    const DesktopKind kind = desktop::DetectDesktop(desktop::ProcessEnvironment);
    return kind == DesktopKind::Gnome || kind == DesktopKind::Kde;
}

WallpaperResult SetLockScreenPicture(const std::string& filePath, bool spanned) {
    std::error_code error;
    const std::string path = std::filesystem::absolute(filePath, error).lexically_normal().string();
    const DesktopKind kind = desktop::DetectDesktop(desktop::ProcessEnvironment);
    BackendOutcome outcome;
    if (kind == DesktopKind::Gnome) {
        outcome = desktop::SetGnomeLockScreen(path, spanned);
    } else if (kind == DesktopKind::Kde) {
        outcome = desktop::SetKdeLockScreen(path);
    } else {
        return WallpaperResult{false, desktop::DesktopName(kind), ""};
    }
    WallpaperResult result{outcome.applied, desktop::DesktopName(kind), outcome.reason};
    MarkReport(result, lastLockScreenReport);
    return result;
}

}  // namespace platform
