// Expositions for every monitor: each composed at its monitor's size and with its own work area,
// one after the other so that at most one monitor's bitmap (and the spanning canvas) is held at a
// time, then written as one file per monitor or as one canvas spanning the desktop.
#pragma once

#include "expo/expo.h"
#include "platform/desktop/wallpaper.h"
#include "platform/system/monitor_layout.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The most pixels a canvas spanning the monitors may have: two 8K monitors side by side (256 MiB
// in memory). The canvas covers the monitors' bounding box, so monitors placed far apart would
// otherwise make it gigabytes of black.
inline constexpr std::int64_t kSpannedCanvasPixelLimit = std::int64_t{1} << 26;

// Raised when the spanning canvas is over the limit or cannot be allocated; nothing is composed
// or written then.
class CanvasError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What one monitor shows: a picture (possibly empty) and its record for the captions.
struct ExpoPicture {
    platform::Picture picture;
    std::optional<TPic> record;
};

// Gives monitor `index`'s picture, the primary monitor being 0. Called once per monitor, in order.
using ExpoPictureSource = std::function<ExpoPicture(std::size_t index)>;
// Sees each monitor's exposition once it is composed, before its bitmap is freed.
using ExpoObserver = std::function<void(std::size_t index, const TExpo& expo)>;

// The files written for the monitors, the primary's first.
struct MonitorExpositionFiles {
    std::vector<platform::MonitorPicture> pictures;
    bool spanned = false;  // one file, a canvas spanning every monitor
};

// How the monitors' expositions are composed.
struct MonitorComposition {
    ExpoSettings settings;
    ExpoPictureSource pictures;
    ExpoProgressCallback progress = nullptr;
    void* context = nullptr;
    ExpoObserver observer;
};

// One exposition per monitor, written as "tintwall.bmp" (the primary's) and "tintwall-2.bmp" and
// on in the data folder. Raises FileCreateError when a file cannot be written.
MonitorExpositionFiles WriteMonitorExpositions(const platform::MonitorLayout& layout,
                                               const MonitorComposition& composition);

// The canvas spanning every monitor, each monitor's exposition at its place and black where no
// monitor is, written as "tintwall.bmp" in the data folder. Raises FileCreateError as above, and
// CanvasError (before composing anything) when the canvas cannot be made.
MonitorExpositionFiles WriteSpannedExposition(const platform::MonitorLayout& layout,
                                              const MonitorComposition& composition);

// The canvas spanning every monitor with only the primary's exposition composed: on the primary
// at its place, and centred at its own size on every other monitor (cropped or edged with black,
// as a desktop centres one picture on each monitor). For desktops that show one picture over every
// monitor. Written and raised as WriteSpannedExposition.
MonitorExpositionFiles WritePrimaryOverDesktop(const platform::MonitorLayout& layout,
                                               const MonitorComposition& composition);

// True when the canvas spanning the layout's monitors is within kSpannedCanvasPixelLimit.
bool SpannedCanvasFits(const platform::MonitorLayout& layout);

// The canvas alone, for callers that write it elsewhere; raises CanvasError as above.
QImage ComposeSpannedCanvas(const platform::MonitorLayout& layout,
                            const MonitorComposition& composition);
