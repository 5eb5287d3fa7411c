// tintwallctl compose: one exposition from a picture file or a pack, written to a file or set on
// the desktop as a refresh sets it.
#include "compose_exposition.h"

#include "command.h"
#include "expo/monitor_expositions.h"
#include "image_output.h"
#include "language.h"
#include "packs/pack.h"
#include "platform/desktop/desktop_monitors.h"
#include "platform/desktop/display_check.h"
#include "platform/pictures/picture_file.h"
#include "platform/system/headless_screen.h"
#include "platform/system/monitor_layout.h"
#include "platform/system/random.h"
#include "platform/system/settings_store.h"

#include <QGuiApplication>
#include <QImage>
#include <QtGlobal>

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "zipmore/file.h"

namespace tintwallctl {
namespace {

std::runtime_error NotAPack(const ComposeArguments& arguments) {
    return std::runtime_error(
        Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 is not an art pack (see tintwallctl pack info)"),
            {arguments.pack}));
}

void PrintHeadless(const platform::HeadlessScreen& headless) {
    std::fprintf(
        stderr, "tintwallctl compose: %s\n",
        Say(QT_TRANSLATE_NOOP("tintwallctl", "no display; composing for %1"), {headless.reason})
            .c_str());
}

std::runtime_error PictureFileError(const ComposeArguments& arguments,
                                    const platform::PictureError& error) {
    return std::runtime_error(Say(QT_TRANSLATE_NOOP("tintwallctl", "cannot read picture %1: %2"),
                                  {arguments.image, error.what()}));
}

// The picture source: an image file (JPEG or metafile, told apart by content).
// A JPEG for one screen is decoded while it is drawn.
platform::Picture LoadPicture(const ComposeArguments& arguments, QSize cover,
                              platform::Decoding decoding) {
    if (arguments.image.empty()) {
        return {};
    }
    try {
        return platform::LoadPictureFile(arguments.image, cover, decoding);
    } catch (const platform::PictureError& error) {
        throw PictureFileError(arguments, error);
    }
}

// Picture `index` of an art pack, loaded as the Packs page loads it; its record becomes the
// captions.
platform::Picture LoadPackPicture(const ComposeArguments& arguments, int index, QSize cover,
                                  std::optional<TPic>& record) {
    TPack pack(arguments.pack);
    // Releasing a record without an archive path stores nothing: composing leaves the pack's
    // current picture in the settings as it was.
    struct ForgetPath {
        TPack& pack;
        ~ForgetPath() { pack.FileName.clear(); }
    } const forget{pack};
    if (pack.Name.empty()) {
        throw NotAPack(arguments);
    }
    if (static_cast<std::size_t>(index) >= pack.Pictures.size()) {
        throw std::runtime_error(Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 has %2, numbered from 0"),
                                     {pack.Name, SayCounted(kPictureCount, pack.Pictures.size())}));
    }
    const TPic& chosen = pack.Pictures[static_cast<std::size_t>(index)];
    const auto cannotRead = [&](const std::string& why) {
        return std::runtime_error(Say(QT_TRANSLATE_NOOP("tintwallctl", "cannot read %1 in %2: %3"),
                                      {chosen.EntryName, pack.Name, why}));
    };
    platform::Picture picture;
    int code = 0;
    try {
        code = pack.LoadPicture(index, picture, cover);
    } catch (const platform::PictureError& error) {
        throw cannotRead(error.what());
    }
    if (code != 0) {
        throw cannotRead(
            Say(QT_TRANSLATE_NOOP("tintwallctl", "error %1: %2"),
                {std::to_string(code), zipmore::system_message(static_cast<std::uint32_t>(code))}));
    }
    record = chosen;
    return picture;
}

platform::ScreenGeometry ChooseScreen(const ComposeArguments& arguments) {
    // The primary monitor with the work area its desktop publishes.
    platform::ScreenGeometry screen =
        arguments.screen ? *arguments.screen
                         : platform::MonitorLayout(platform::DesktopMonitors()).screenOf(0);
    if (!arguments.screen && QGuiApplication::platformName() == "offscreen") {
        const platform::HeadlessScreen headless = platform::ChooseHeadlessScreen();
        PrintHeadless(headless);
        screen = headless.geometry;
    }
    if (arguments.workArea) {
        screen.workArea = *arguments.workArea;
    }
    return screen;
}

std::string HexColor(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}

const char* KindName(ExpoEvent::Kind kind) {
    switch (kind) {
        case ExpoEvent::Backdrop:
            return "backdrop";
        case ExpoEvent::Corner:
            return "corner";
        case ExpoEvent::Main:
            return "main";
        case ExpoEvent::Frame:
            return "frame";
    }
    return "?";
}

void PrintTrace(const TExpo& expo) {
    const ExpoPalette& palette = expo.palette();
    std::fprintf(stderr, "palette %s %s %s %.1f %.1f\n", HexColor(palette.Base).c_str(),
                 HexColor(palette.A).c_str(), HexColor(palette.B).c_str(), palette.C, palette.E);
    for (const ExpoEvent& event : expo.events()) {
        const ExpoRect& r = event.rect;
        if (event.kind == ExpoEvent::Frame) {
            std::fprintf(stderr, "frame %d %d %d %d %d %d\n", r.left, r.top, r.right, r.bottom,
                         event.f, event.inner);
        } else {
            std::fprintf(stderr, "place %s %d %d %d %d\n", KindName(event.kind), r.left, r.top,
                         r.right, r.bottom);
        }
    }
}

// A picture of the pack drawn at random, loaded with its record.
ExpoPicture DrawnPackPicture(const ComposeArguments& arguments, QSize cover) {
    std::size_t count = 0;
    {
        TPack pack(arguments.pack);
        count = pack.Pictures.size();
        pack.FileName.clear();  // stores nothing when released
    }
    if (count == 0) {
        throw NotAPack(arguments);
    }
    ExpoPicture drawn;
    drawn.picture =
        LoadPackPicture(arguments, RandomInt(static_cast<int>(count)), cover, drawn.record);
    return drawn;
}

// Every monitor of the display; without a display the one screen the single exposition would
// get, unless the platform was chosen in QT_QPA_PLATFORM (an offscreen one with its own screens).
std::vector<platform::Monitor> ChooseMonitors(const ComposeArguments& arguments) {
    if (QGuiApplication::platformName() != "offscreen" || arguments.platformChosen) {
        return platform::DesktopMonitors();
    }
    const platform::HeadlessScreen headless = platform::ChooseHeadlessScreen();
    PrintHeadless(headless);
    const platform::ScreenRect whole{0, 0, headless.geometry.width, headless.geometry.height};
    return {platform::Monitor{"", whole, whole, 1.0}};
}

void PrintMonitor(const platform::MonitorLayout& layout, std::size_t index) {
    const platform::Monitor& monitor = layout.monitors()[index];
    const platform::ScreenRect& r = monitor.rect;
    std::fprintf(stderr, "monitor %zu %s %d %d %d %d\n", index + 1,
                 monitor.name.empty() ? "-" : monitor.name.c_str(), r.left, r.top, r.right,
                 r.bottom);
}

QSize CoverSize(const std::optional<platform::ScreenGeometry>& screen) {
    return screen ? LargestCopySize(*screen) : QSize();
}

// Every monitor's exposition, the canvas spanning them written to --out.
int WriteAllMonitors(const ComposeArguments& arguments, const RefreshRequest& request) {
    const platform::MonitorLayout layout(request.monitors);
    MonitorComposition composition;
    composition.settings = request.settings;
    composition.pictures = RefreshPictures(request.monitorMode, request.shown, request.draw);
    composition.observer = request.observer;
    WriteImageFile(ComposeSpannedCanvas(layout, composition), arguments.out);
    return 0;
}

// The monitors of a one-screen exposition: with --install on a display and neither the screen nor
// the work area given, every connected monitor, as a refresh in MonitorMode 0 has them (a desktop
// showing one picture over every monitor gets the primary's exposition placed on the primary);
// else the one screen.
std::vector<platform::Monitor> OneScreenMonitors(const ComposeArguments& arguments,
                                                 const platform::ScreenGeometry& screen) {
    if (arguments.install && !arguments.screen && !arguments.workArea &&
        QGuiApplication::platformName() != "offscreen") {
        if (std::vector<platform::Monitor> connected = platform::DesktopMonitors();
            !connected.empty()) {
            return connected;
        }
    }
    return {ScreenAsMonitor(screen)};
}

// The request a refresh would make: one monitor for one screen; with --all-monitors every
// monitor, each with a picture of its own where the pack's pictures are drawn and MonitorMode
// asks for that, else the same.
RefreshRequest RequestFor(const ComposeArguments& arguments,
                          const std::optional<platform::ScreenGeometry>& screen,
                          ExpoPicture shown) {
    RefreshRequest request;
    request.alsoLockScreen = arguments.stored.AlsoLockScreen;
    request.settings = arguments.settings;
    request.shown = std::move(shown);
    if (screen) {
        request.monitorMode = kPrimaryMonitorOnly;
        request.monitors = OneScreenMonitors(arguments, *screen);
    } else {
        const bool eachDrawn = !arguments.pack.empty() && arguments.index < 0 &&
                               arguments.stored.MonitorMode == kEachMonitorItsOwn;
        request.monitorMode = eachDrawn ? kEachMonitorItsOwn : kEveryMonitorTheSame;
        request.monitors = ChooseMonitors(arguments);
        request.draw = [&arguments] { return DrawnPackPicture(arguments, QSize()); };
    }
    if (arguments.verbose) {
        request.observer = [all = !screen, layout = platform::MonitorLayout(request.monitors)](
                               std::size_t index, const TExpo& expo) {
            if (all) {
                PrintMonitor(layout, index);
            }
            PrintTrace(expo);
        };
    }
    return request;
}

// The user of the command line learns when the desktop said no.
void ReportDesktop(const RefreshOutcome& outcome) {
    if (!outcome.wallpaper.applied) {
        std::fprintf(
            stderr, "tintwallctl compose: %s\n",
            Say(QT_TRANSLATE_NOOP("tintwallctl", "wrote %1; the desktop was not changed: %2"),
                {outcome.files.pictures.front().path, outcome.wallpaper.reason})
                .c_str());
    }
    if (!outcome.lockScreen.applied && !outcome.lockScreen.reason.empty()) {
        std::fprintf(stderr, "tintwallctl compose: %s\n",
                     Say(QT_TRANSLATE_NOOP("tintwallctl", "the lock screen was not changed: %1"),
                         {outcome.lockScreen.reason})
                         .c_str());
    }
}

// Runs `compose`; a picture file that fails while it is drawn is reported as unreadable (1).
int ReportingPictureFile(const ComposeArguments& arguments, const std::function<int()>& compose) {
    try {
        return compose();
    } catch (const platform::PictureError& error) {
        // Only a picture file is decoded while it is drawn.
        if (arguments.image.empty()) {
            throw;
        }
        std::fprintf(stderr, "tintwallctl compose: %s\n",
                     PictureFileError(arguments, error).what());
        return 1;
    }
}

// One screen's exposition written to --out.
int WriteOneScreen(const ComposeArguments& arguments, const platform::ScreenGeometry& screen,
                   const RefreshRequest& request) {
    const ExpoPicture& shown = request.shown;
    TExpo expo(&shown.picture, shown.record ? &*shown.record : nullptr, nullptr, nullptr,
               request.settings, screen);
    expo.Compose();
    shown.picture.awaitDecoding();
    if (request.observer) {
        request.observer(0, expo);
    }
    WriteImageFile(expo.bitmap(), arguments.out);
    return 0;
}

// Sets the expositions as a refresh does; a one-screen exposition goes to --out as well.
int Install(const ComposeArguments& arguments, RefreshRequest request, DesktopSetter& desktop) {
    request.desktop = &desktop;
    if (!arguments.out.empty()) {
        request.observer = [&arguments, observer = request.observer](std::size_t index,
                                                                     const TExpo& expo) {
            if (observer) {
                observer(index, expo);
            }
            WriteImageFile(expo.bitmap(), arguments.out);
        };
    }
    ReportDesktop(RefreshDesktop(request));
    return 0;
}

}  // namespace

void ChoosePlatform(const ComposeArguments& arguments) {
    if (arguments.screen && !arguments.install) {
        platform::UseOffscreenPlatform();
        return;
    }
    platform::ChooseOffscreenWithoutDisplay();
}

std::optional<platform::Picture> StartDecodingEarly(const ComposeArguments& arguments) {
    if (arguments.image.empty() || !arguments.screen || arguments.allMonitors) {
        return std::nullopt;
    }
    return LoadPicture(arguments, CoverSize(ChooseScreen(arguments)),
                       platform::Decoding::WhileDrawing);
}

int ComposeExposition(const ComposeArguments& arguments, std::optional<platform::Picture> started,
                      DesktopSetter& desktop) {
    if (!arguments.install) {
        // Writing a file changes nothing else: a pack record released here stores nothing.
        platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath(),
                                         platform::SettingsStore::Access::ReadOnly);
    }
    if (arguments.seed) {
        platform::SeedRandom(*arguments.seed);
    } else {
        platform::SeedRandomFromClock();
    }
    // One screen's picture is decoded only as large as its copies need; every monitor's whole.
    const std::optional<platform::ScreenGeometry> screen =
        arguments.allMonitors ? std::nullopt : std::optional(ChooseScreen(arguments));
    const QSize cover = CoverSize(screen);
    ExpoPicture shown{platform::Picture(), arguments.record};
    try {
        if (started) {
            shown.picture = std::move(*started);
        } else if (arguments.pack.empty()) {
            shown.picture =
                LoadPicture(arguments, cover,
                            screen ? platform::Decoding::WhileDrawing : platform::Decoding::Now);
        } else if (arguments.index >= 0) {
            shown.picture = LoadPackPicture(arguments, arguments.index, cover, shown.record);
        } else {
            shown = DrawnPackPicture(arguments, cover);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
    const RefreshRequest request = RequestFor(arguments, screen, std::move(shown));
    return ReportingPictureFile(arguments, [&] {
        if (arguments.install) {
            return Install(arguments, request, desktop);
        }
        return screen ? WriteOneScreen(arguments, *screen, request)
                      : WriteAllMonitors(arguments, request);
    });
}

}  // namespace tintwallctl
