// The monitor option's rules for a refresh, and the refresh itself.
#include "expo/desktop_refresh.h"

#include <utility>

namespace {

// Only these two modes compose for every monitor. Any other value, offered or not, means the
// primary alone.
bool EveryMonitor(std::int32_t monitorMode) {
    return monitorMode == kEachMonitorItsOwn || monitorMode == kEveryMonitorTheSame;
}

// Holds no state; each call goes straight to the matching platform wallpaper function.
class Session : public DesktopSetter {
  public:
    platform::MonitorPictures monitorPictures() const override {
        return platform::DesktopMonitorPictures();
    }
    platform::WallpaperResult setMonitors(
        const std::vector<platform::MonitorPicture>& pictures) override {
        return platform::SetMonitorWallpapers(pictures);
    }
    platform::WallpaperResult setSpanned(const std::string& path) override {
        return platform::SetSpannedWallpaper(path);
    }
    platform::WallpaperResult setLockScreen(const std::string& path) override {
        return platform::SetLockScreenPicture(path);
    }
};

}  // namespace

// A function-local static, built on first use and shared by every request that names no desktop.
DesktopSetter& SessionDesktop() {
    static Session session;
    return session;
}

// The rectangle sits at the origin with the screen's size, and the name stays empty; the work area
// and pixel ratio are copied.
platform::Monitor ScreenAsMonitor(const platform::ScreenGeometry& screen) {
    return platform::Monitor{"", platform::ScreenRect{0, 0, screen.width, screen.height},
                             screen.workArea, screen.pixelRatio};
}

// The full layout is built first so the spanned canvas can be checked against the limit.
// `connected` is a copy, so trimming it to its first entry, the primary, leaves the caller's list
// alone.
platform::MonitorLayout RefreshLayout(std::int32_t monitorMode,
                                      std::vector<platform::Monitor> connected,
                                      platform::MonitorPictures desktop) {
    platform::MonitorLayout layout(connected);
    const bool primaryPlacedOnCanvas =
        desktop == platform::MonitorPictures::OneOverAll && SpannedCanvasFits(layout);
    if (EveryMonitor(monitorMode) || primaryPlacedOnCanvas || connected.size() < 2) {
        return layout;
    }
    connected.resize(1);
    return platform::MonitorLayout(std::move(connected));
}

// Index 0 always gets the shown picture. Only in each-its-own mode does every further index call
// `draw` anew.
ExpoPictureSource RefreshPictures(std::int32_t monitorMode, ExpoPicture shown,
                                  std::function<ExpoPicture()> draw) {
    return [monitorMode, shown = std::move(shown), draw = std::move(draw)](std::size_t index) {
        if (index == 0 || monitorMode != kEachMonitorItsOwn) {
            return shown;
        }
        return draw();
    };
}

// The one-monitor case comes first, whatever the mode, with its names cleared so the picture is
// not tied to a monitor. From RefreshDesktop, RefreshLayout trims primary-only layouts to one
// monitor unless a one-picture desktop's canvas fits. So WritePrimaryOverDesktop is reached only
// in that case.
MonitorExpositionFiles WriteRefreshExpositions(const platform::MonitorLayout& layout,
                                               std::int32_t monitorMode,
                                               const MonitorComposition& composition,
                                               platform::MonitorPictures desktop) {
    if (layout.monitors().size() < 2) {
        MonitorExpositionFiles files = WriteMonitorExpositions(layout, composition);
        // One picture for the whole desktop, set as the program always set it.
        for (platform::MonitorPicture& picture : files.pictures) {
            picture.name.clear();
        }
        return files;
    }
    if (!EveryMonitor(monitorMode)) {
        return WritePrimaryOverDesktop(layout, composition);
    }
    if (desktop == platform::MonitorPictures::PerMonitor) {
        return WriteMonitorExpositions(layout, composition);
    }
    return WriteSpannedExposition(layout, composition);
}

// Every file is written, and progress is reported at 100, before anything is set, so a write
// failure leaves the desktop untouched. The set step writes lockScreen into `outcome` by reference
// and uses the first file. lockScreen therefore holds its result only if desktopStep runs the step
// before returning.
RefreshOutcome RefreshDesktop(const RefreshRequest& request) {
    DesktopSetter& desktop = request.desktop != nullptr ? *request.desktop : SessionDesktop();
    const platform::MonitorPictures takes = desktop.monitorPictures();
    const platform::MonitorLayout layout =
        RefreshLayout(request.monitorMode, request.monitors, takes);
    MonitorComposition composition;
    composition.settings = request.settings;
    composition.pictures = RefreshPictures(request.monitorMode, request.shown, request.draw);
    composition.progress = request.progress;
    composition.context = request.context;
    composition.observer = request.observer;
    RefreshOutcome outcome;
    outcome.files = WriteRefreshExpositions(layout, request.monitorMode, composition, takes);
    if (request.progress != nullptr) {
        request.progress(request.context, 100);
    }
    const auto set = [&] {
        const MonitorExpositionFiles& files = outcome.files;
        const platform::WallpaperResult result =
            files.spanned ? desktop.setSpanned(files.pictures.front().path)
                          : desktop.setMonitors(files.pictures);
        if (request.alsoLockScreen) {
            outcome.lockScreen = desktop.setLockScreen(files.pictures.front().path);
        }
        return result;
    };
    outcome.wallpaper = request.desktopStep ? request.desktopStep(set) : set();
    return outcome;
}
