// The monitor option's rules for a refresh.
#include "desktop_exposition.h"

#include <utility>

namespace {

// MonitorMode values as the options store them; 0, and any value other than these two, means the
// primary monitor alone.
constexpr int kEachItsOwn = 1;
constexpr int kAllTheSame = 2;

bool EveryMonitor(int monitorMode) {
    return monitorMode == kEachItsOwn || monitorMode == kAllTheSame;
}

}  // namespace

platform::MonitorLayout RefreshLayout(int monitorMode, std::vector<platform::Monitor> connected) {
    // resize(1) keeps only the first entry, so the primary must come first. For example, mode 0
    // with three monitors leaves one. An empty list stays empty.
    if (!EveryMonitor(monitorMode) && !connected.empty()) {
        connected.resize(1);
    }
    return platform::MonitorLayout(std::move(connected));
}

ExpoPictureSource RefreshPictures(int monitorMode, ExpoPicture shown,
                                  std::function<ExpoPicture()> draw) {
    return [monitorMode, shown = std::move(shown), draw = std::move(draw)](std::size_t index) {
        // In mode 1, `draw` runs again on every call for index 1 or higher, so asking for the same
        // index twice gives two different picks. Index 0 and every other mode reuse the shown
        // picture.
        if (index == 0 || monitorMode != kEachItsOwn) {
            return shown;
        }
        return draw();
    };
}

MonitorExpositionFiles WriteRefreshExpositions(const platform::MonitorLayout& layout,
                                               int monitorMode,
                                               const MonitorComposition& composition) {
    // A single monitor takes this branch even in modes 1 and 2, so it is composed like the
    // primary-only case.
    if (!EveryMonitor(monitorMode) || layout.monitors().size() < 2) {
        MonitorExpositionFiles files = WriteMonitorExpositions(layout, composition);
        // One picture for the whole desktop, set as the program always set it.
        for (platform::MonitorPicture& picture : files.pictures) {
            picture.name.clear();
        }
        return files;
    }
    return WriteDesktopExpositions(layout, composition);
}

platform::WallpaperResult SetRefreshExpositions(const MonitorExpositionFiles& files,
                                                bool alsoLockScreen,
                                                platform::WallpaperResult& lockScreen) {
    const platform::WallpaperResult result = SetMonitorExpositions(files);
    // Cleared first, so a caller that did not ask for the lock screen gets an empty result rather
    // than whatever it passed in.
    lockScreen = {};
    if (alsoLockScreen) {
        // Requires at least one written picture; the first one is the primary's, or the spanned
        // canvas.
        lockScreen = platform::SetLockScreenPicture(files.pictures.front().path);
    }
    return result;
}
