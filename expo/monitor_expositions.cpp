// Composing for every monitor and handing the results to the desktop.
#include "expo/monitor_expositions.h"

#include "platform/system/folders.h"

#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

namespace {

// The file name of monitor `index`'s exposition.
std::string MonitorFileName(std::size_t index) {
    return index == 0 ? "tintwall.bmp" : "tintwall-" + std::to_string(index + 1) + ".bmp";
}

// Removes the files of monitors beyond the first `kept` ones, left by a refresh when more
// monitors were connected; they are numbered without gaps, so the first missing one ends it.
void RemoveFilesBeyond(std::size_t kept) {
    for (std::size_t index = std::max<std::size_t>(kept, 1);; ++index) {
        std::error_code error;
        if (!std::filesystem::remove(DataFolder() + MonitorFileName(index), error)) {
            return;
        }
    }
}

// Monitor `index` of `count` reports its progress as its share of the whole, so that a bar
// only moves forward; only the first monitor's start (-100) is passed on.
struct MonitorShare {
    ExpoProgressCallback progress;
    void* context;
    std::size_t index;
    std::size_t count;

    static void Report(void* self, std::int32_t value) {
        const MonitorShare& share = *static_cast<const MonitorShare*>(self);
        if (value >= 0) {
            share.progress(
                share.context,
                static_cast<std::int32_t>((share.index * 100 + static_cast<std::size_t>(value)) /
                                          share.count));
        } else if (share.index == 0) {
            share.progress(share.context, value);
        }
    }
};

// Composes monitor `index`'s exposition, one of `count` composed, and hands it to `use` while it
// exists.
void ComposeMonitor(const platform::MonitorLayout& layout, std::size_t index, std::size_t count,
                    const MonitorComposition& composition,
                    const std::function<void(const TExpo&)>& use) {
    const ExpoPicture shown = composition.pictures(index);
    MonitorShare share{composition.progress, composition.context, index, count};
    const bool reports = composition.progress != nullptr;
    TExpo expo(&shown.picture, shown.record ? &*shown.record : nullptr,
               reports ? &MonitorShare::Report : nullptr, reports ? &share : nullptr,
               composition.settings, layout.screenOf(index));
    expo.Compose();
    // A picture decoded while it is drawn may fail late: no file is written with it then.
    shown.picture.awaitDecoding();
    if (composition.observer) {
        composition.observer(index, expo);
    }
    use(expo);
}

// The black canvas the monitors' expositions go on; raises CanvasError when it is over the limit
// or the memory for it cannot be had.
QImage BlackCanvas(const platform::MonitorLayout& layout) {
    const platform::ScreenRect bounds = layout.canvas();
    const std::int64_t width = std::int64_t{bounds.right} - bounds.left;
    const std::int64_t height = std::int64_t{bounds.bottom} - bounds.top;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (!SpannedCanvasFits(layout)) {
        throw CanvasError("The monitors span " + size + " pixels, more than the " +
                          std::to_string(kSpannedCanvasPixelLimit) +
                          " pixels a wallpaper spanning them may have; place the monitors side "
                          "by side, or choose a picture for the primary monitor only");
    }
    QImage canvas(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (canvas.isNull()) {
        throw CanvasError("There is not enough memory for a wallpaper of " + size + " pixels");
    }
    canvas.fill(Qt::black);
    return canvas;
}

// Draws `bitmap` centred on `place`, clipped to it.
void DrawCentred(QPainter& painter, const platform::ScreenRect& place, const QImage& bitmap) {
    const QRect target(place.left, place.top, place.right - place.left, place.bottom - place.top);
    painter.setClipRect(target);
    painter.drawImage(target.left() + (target.width() - bitmap.width()) / 2,
                      target.top() + (target.height() - bitmap.height()) / 2, bitmap);
    painter.setClipping(false);
}

MonitorExpositionFiles WriteCanvas(const QImage& canvas) {
    const std::string path = WriteExpositionFile(canvas, MonitorFileName(0));
    RemoveFilesBeyond(1);
    return MonitorExpositionFiles{{platform::MonitorPicture{"", 0, 0, path}}, true};
}

}  // namespace

bool SpannedCanvasFits(const platform::MonitorLayout& layout) {
    const platform::ScreenRect bounds = layout.canvas();
    const std::int64_t width = std::int64_t{bounds.right} - bounds.left;
    const std::int64_t height = std::int64_t{bounds.bottom} - bounds.top;
    return width * height <= kSpannedCanvasPixelLimit;
}

MonitorExpositionFiles WriteMonitorExpositions(const platform::MonitorLayout& layout,
                                               const MonitorComposition& composition) {
    MonitorExpositionFiles files;
    for (std::size_t i = 0; i < layout.monitors().size(); ++i) {
        const platform::Monitor& monitor = layout.monitors()[i];
        ComposeMonitor(layout, i, layout.monitors().size(), composition, [&](const TExpo& expo) {
            files.pictures.push_back(
                platform::MonitorPicture{monitor.name, monitor.rect.left, monitor.rect.top,
                                         WriteExpositionFile(expo.bitmap(), MonitorFileName(i))});
        });
    }
    RemoveFilesBeyond(files.pictures.size());
    return files;
}

QImage ComposeSpannedCanvas(const platform::MonitorLayout& layout,
                            const MonitorComposition& composition) {
    QImage canvas = BlackCanvas(layout);
    const std::size_t count = layout.monitors().size();
    for (std::size_t i = 0; i < count; ++i) {
        const platform::ScreenRect place = layout.placeOnCanvas(i);
        ComposeMonitor(layout, i, count, composition, [&](const TExpo& expo) {
            QPainter painter(&canvas);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(place.left, place.top, expo.bitmap());
        });
    }
    return canvas;
}

MonitorExpositionFiles WriteSpannedExposition(const platform::MonitorLayout& layout,
                                              const MonitorComposition& composition) {
    return WriteCanvas(ComposeSpannedCanvas(layout, composition));
}

MonitorExpositionFiles WritePrimaryOverDesktop(const platform::MonitorLayout& layout,
                                               const MonitorComposition& composition) {
    QImage canvas = BlackCanvas(layout);
    ComposeMonitor(layout, 0, 1, composition, [&](const TExpo& expo) {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The primary last, so that where monitors overlap it shows its own place.
        for (std::size_t i = layout.monitors().size(); i-- > 1;) {
            DrawCentred(painter, layout.placeOnCanvas(i), expo.bitmap());
        }
        const platform::ScreenRect primary = layout.placeOnCanvas(0);
        painter.drawImage(primary.left, primary.top, expo.bitmap());
    });
    return WriteCanvas(canvas);
}
