// Wallpaper setting: the backend is chosen from the running session, or is the user's own
// command when one is set, and a failure is handed on for showing once until it changes.
#include "platform/desktop/wallpaper.h"

#include "platform/desktop/backends.h"
#include "platform/desktop/desktop_session.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>

#include <filesystem>
#include <mutex>
#include <vector>

namespace platform {
namespace {

using desktop::BackendOutcome;
using desktop::DesktopKind;

// `pictures` holds at least one picture, the primary monitor's first; `placement` tells desktops
// that scale the picture themselves how to show the first.
BackendOutcome SetThrough(DesktopKind kind, const std::vector<MonitorPicture>& pictures,
                          desktop::Placement placement) {
    // Only the primary monitor's picture reaches the GSettings, LXQt and X11 backends; KDE, XFCE
    // and sway receive the whole list. SetUnreported rejects an empty list before this call, so
    // front() always has an element.
    const std::string& path = pictures.front().path;
    switch (kind) {
        case DesktopKind::Gnome:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Gnome, path, nullptr,
                                                  placement);
        case DesktopKind::Cinnamon:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Cinnamon, path,
                                                  nullptr, placement);
        case DesktopKind::Mate:
            return desktop::SetGSettingsWallpaper(desktop::GSettingsDesktop::Mate, path, nullptr,
                                                  placement);
        case DesktopKind::Kde:
            // Placement is not passed here or to the other per-monitor backends; only the three
            // GSettings desktops receive it.
            return desktop::SetKdeWallpapers(pictures, QDBusConnection::sessionBus());
        case DesktopKind::Xfce:
            return desktop::SetXfceWallpapers(pictures, QDBusConnection::sessionBus());
        case DesktopKind::Lxqt:
            return desktop::SetLxqtWallpaper(path);
        case DesktopKind::Sway:
            return desktop::SetSwayWallpapers(pictures);
        case DesktopKind::X11:
            return desktop::SetX11Wallpaper(path);
        // An undetected desktop falls out of the switch to the failure below, which points the
        // user at the wallpaper command, the one way left to set a picture.
        case DesktopKind::Unknown:
            break;
    }
    return desktop::Failed(FilledText(QCoreApplication::translate(
        "Wallpaper",
        "no desktop that Tintwall knows is running; set a command that sets the wallpaper with "
        "\"tintwallctl wallpaper --command 'PROGRAM ARGUMENTS %f'\"")));
}

// Makes every picture's path absolute; the reason when one of them is not a file.
std::string MakeAbsolute(std::vector<MonitorPicture>& pictures) {
    // Paths are rewritten in place; `pictures` is SetUnreported's own copy, so the caller's list
    // keeps its original paths even when this returns early.
    for (MonitorPicture& picture : pictures) {
        std::error_code error;
        const std::string path =
            std::filesystem::absolute(picture.path, error).lexically_normal().string();
        if (error || !std::filesystem::is_regular_file(path, error)) {
            // The message names the path as given, not the absolute one, so the user sees what
            // they passed.
            return FilledText(
                QCoreApplication::translate("Wallpaper", "the picture %1 does not exist"),
                picture.path);
        }
        picture.path = path;
    }
    // An empty text means every picture is an existing regular file.
    return "";
}

WallpaperResult SetUnreported(std::vector<MonitorPicture> pictures, desktop::Placement placement) {
    // Checked first, because every later step reads pictures.front().
    if (pictures.empty()) {
        return WallpaperResult{
            false, "",
            FilledText(QCoreApplication::translate("Wallpaper", "no picture was given"))};
    }
    if (const std::string problem = MakeAbsolute(pictures); !problem.empty()) {
        return WallpaperResult{false, "", problem};
    }
    // A configured command wins over session detection and placement; it receives only the
    // primary's path, and the backend is reported as "command".
    if (const std::string command = WallpaperCommand(); !command.empty()) {
        const BackendOutcome outcome = desktop::RunWallpaperCommand(command, pictures.front().path);
        return WallpaperResult{outcome.applied, "command", outcome.reason};
    }
    // The session is detected again on every call, so a change of environment between calls is
    // followed.
    const DesktopKind kind = desktop::DetectDesktop(desktop::ProcessEnvironment);
    const BackendOutcome outcome = SetThrough(kind, pictures, placement);
    return WallpaperResult{outcome.applied, desktop::DesktopName(kind), outcome.reason};
}

// A failure is new when its text differs from the one handed on last; a success forgets it. The
// wallpaper and the lock screen each remember their own.
void MarkReport(WallpaperResult& result, std::string& lastReported) {
    // The one mutex serializes both remembered texts, so concurrent wallpaper and lock-screen
    // calls cannot interleave their compare-and-store.
    static std::mutex guard;
    const std::lock_guard lock(guard);
    // A success keeps reportNow at its default false and clears the memory, so the next failure is
    // reported even if its text repeats the old one.
    if (result.applied) {
        lastReported.clear();
        return;
    }
    // For example, failures "A", "A", "B" give reportNow true, false, true: only a changed text is
    // handed on again.
    result.reportNow = result.reason != lastReported;
    lastReported = result.reason;
}

// Read and written only inside MarkReport, under its mutex.
std::string lastWallpaperReport;
std::string lastLockScreenReport;

}  // namespace

WallpaperResult SetDesktopWallpaper(const std::string& filePath) {
    // One picture with an empty name, standing for every monitor, at position 0,0.
    WallpaperResult result =
        SetUnreported({MonitorPicture{"", 0, 0, filePath}}, desktop::Placement::Unscaled);
    MarkReport(result, lastWallpaperReport);
    return result;
}

MonitorPictures DesktopMonitorPictures() {
    // Matches SetUnreported: a command only ever gets one path, so per-monitor pictures cannot be
    // honoured.
    if (!WallpaperCommand().empty()) {
        return MonitorPictures::SpannedOrEach;
    }
    switch (desktop::DetectDesktop(desktop::ProcessEnvironment)) {
        case DesktopKind::Kde:
        case DesktopKind::Xfce:
        case DesktopKind::Sway:
            // These backends take the whole list in SetThrough and can place each picture on its
            // own monitor.
            return MonitorPictures::PerMonitor;
        case DesktopKind::Lxqt:
        case DesktopKind::X11:
            return MonitorPictures::OneOverAll;
        case DesktopKind::Gnome:
        case DesktopKind::Cinnamon:
        case DesktopKind::Mate:
        case DesktopKind::Unknown:
            break;
    }
    return MonitorPictures::SpannedOrEach;
}

WallpaperResult SetMonitorWallpapers(const std::vector<MonitorPicture>& monitors) {
    // Monitor names and positions pass through unchanged to the per-monitor backends.
    WallpaperResult result = SetUnreported(monitors, desktop::Placement::Unscaled);
    MarkReport(result, lastWallpaperReport);
    return result;
}

WallpaperResult SetSpannedWallpaper(const std::string& filePath) {
    WallpaperResult result =
        SetUnreported({MonitorPicture{"", 0, 0, filePath}}, desktop::Placement::Spanned);
    MarkReport(result, lastWallpaperReport);
    return result;
}

WallpaperResult SetZoomedWallpaper(const std::string& filePath) {
    WallpaperResult result =
        SetUnreported({MonitorPicture{"", 0, 0, filePath}}, desktop::Placement::Zoomed);
    MarkReport(result, lastWallpaperReport);
    return result;
}

bool DesktopHasLockScreenSetting() {
    return desktop::DetectDesktop(desktop::ProcessEnvironment) == DesktopKind::Kde;
}

WallpaperResult SetLockScreenPicture(const std::string& filePath) {
    const DesktopKind kind = desktop::DetectDesktop(desktop::ProcessEnvironment);
    if (kind != DesktopKind::Kde) {
        // Nothing to set is not a failure: the reason stays empty and MarkReport is skipped, so
        // the remembered lock-screen failure survives a session without the setting.
        return WallpaperResult{false, desktop::DesktopName(kind), ""};
    }
    std::error_code error;
    // Made absolute and normalized as the wallpaper's paths are, so the backend never sees a
    // relative path.
    const std::string path = std::filesystem::absolute(filePath, error).lexically_normal().string();
    const BackendOutcome outcome = desktop::SetKdeLockScreen(path);
    WallpaperResult result{outcome.applied, desktop::DesktopName(kind), outcome.reason};
    // Uses its own memory, so lock-screen failures never suppress or trigger wallpaper reports.
    MarkReport(result, lastLockScreenReport);
    return result;
}

}  // namespace platform
