// tintwallctl compose: one exposition from a picture file, without any window.
#include "command.h"

#include "agent/options.h"
#include "app/foundation/product.h"
#include "expo/bmp_file.h"
#include "expo/expo.h"
#include "expo/monitor_expositions.h"
#include "image_output.h"
#include "packs/pack.h"
#include "packs/pic.h"
#include "platform/desktop/desktop_monitors.h"
#include "platform/desktop/display_check.h"
#include "platform/desktop/wallpaper.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture_file.h"
#include "platform/system/atomic_file.h"
#include "platform/system/headless_screen.h"
#include "platform/system/monitor_layout.h"
#include "platform/system/random.h"
#include "platform/system/registry_key.h"
#include "platform/system/screen.h"
#include "platform/system/settings_store.h"

#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "zipmore/file.h"

namespace tintwallctl {
namespace {

const char* const kUsage =
    "[--image FILE | --pack FILE.zip --index N] [--title TEXT] [--year N] [--author TEXT] "
    "[--screen WxH] [--workarea L,T,R,B] [--orientation N] [--size N] [--influence N] "
    "[--lightness N] [--saturation N] [--all-monitors] [--seed N] (--out FILE | --install) "
    "[--verbose]";

const char* const kHelp =
    "Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.\n"
    "  --image FILE         a picture file: JPEG, enhanced or placeable Windows metafile\n"
    "  --pack FILE.zip --index N\n"
    "                       picture N of an art pack, counted from 0 in the pack's order\n"
    "                       (see tintwallctl pack info); its record gives the caption\n"
    "  --title TEXT, --year N, --author TEXT\n"
    "                       the caption; a year of 0 is not shown\n"
    "  --screen WxH         the screen in pixels, each side 1 to 16384; without it the display's\n"
    "                       size, or without a display the size of the last tintwall.bmp, else\n"
    "                       1920x1080\n"
    "  --workarea L,T,R,B   the part not covered by panels: left, top, right, bottom in pixels\n"
    "  --orientation N      where the picture goes: 0 centred, 1 bottom-right, 2 both by turns\n"
    "  --size N             the picture's size: 0 smaller, 1 optimal, 2 larger\n"
    "  --influence N        the colours' mood, the sum of 1 energetic, 2 neutral, 4 relaxing\n"
    "                       (0 to 7; 0 counts as neutral)\n"
    "  --lightness N        0 darker, 1 optimal, 2 brighter\n"
    "  --saturation N       0 softer, 1 optimal, 2 deeper, 3 fluctuating\n"
    "                       (the last five default to the program's stored options)\n"
    "  --all-monitors       an exposition for every monitor at its own size and work area;\n"
    "                       --out writes the canvas spanning them all, --install sets them as\n"
    "                       the desktop takes them (per monitor, else spanned) and the lock\n"
    "                       screen too when AlsoLockScreen is on. With --pack and no --index,\n"
    "                       every monitor gets a picture of the pack drawn at random, one for\n"
    "                       all of them unless MonitorMode is 1 (each its own)\n"
    "  --seed N             a number from 0 that makes the random choices repeatable\n"
    "  --out FILE           writes the exposition; .bmp, .png, .jpg or .jpeg names the format\n"
    "  --install            writes tintwall.bmp and makes it the desktop wallpaper\n"
    "  --verbose            prints the palette and the placed rectangles (with --all-monitors\n"
    "                       one block per monitor, after its line \"monitor N NAME L T R B\")\n";

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ComposeArguments {
    std::string image;
    std::string pack;
    int index = -1;
    std::optional<TPic> record;
    std::optional<platform::ScreenGeometry> screen;
    std::optional<platform::ScreenRect> workArea;
    ExpoSettings settings;
    std::optional<std::uint64_t> seed;
    std::string out;
    bool install = false;
    bool verbose = false;
    bool allMonitors = false;
    bool platformChosen = false;  // QT_QPA_PLATFORM names the platform
    TOptionValues stored = kDefaultOptions;
};

template <typename Number>
Number ParseNumber(std::string_view text, const std::string& option) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw UsageError(option + " needs a number, not '" + std::string(text) + "'");
    }
    return value;
}

std::vector<int> ParseNumberList(const std::string& text, char separator, std::size_t count,
                                 const std::string& option) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (numbers.size() < count) {
        const std::size_t end = text.find(separator, start);
        const bool last = numbers.size() + 1 == count;
        if (last != (end == std::string::npos)) {
            throw UsageError(option + " has the wrong form: '" + text + "'");
        }
        numbers.push_back(
            ParseNumber<int>(std::string_view(text).substr(start, end - start), option));
        start = end + 1;
    }
    return numbers;
}

platform::ScreenGeometry ParseScreen(const std::string& text) {
    const std::vector<int> size = ParseNumberList(text, 'x', 2, "--screen");
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 16384 || size[1] > 16384) {
        throw UsageError("--screen must lie between 1x1 and 16384x16384");
    }
    platform::ScreenGeometry screen;
    screen.width = size[0];
    screen.height = size[1];
    screen.workArea = platform::ScreenRect{0, 0, size[0], size[1]};
    return screen;
}

platform::ScreenRect ParseWorkArea(const std::string& text) {
    const std::vector<int> n = ParseNumberList(text, ',', 4, "--workarea");
    return platform::ScreenRect{n[0], n[1], n[2], n[3]};
}

TPic& Record(ComposeArguments& arguments) {
    if (!arguments.record) {
        arguments.record.emplace();
    }
    return *arguments.record;
}

// The numbered choices of the options page, with the range each may take.
struct RangedOption {
    const char* name;
    int ExpoSettings::*field;
    int highest;  // the lowest is 0
};

constexpr RangedOption kRangedOptions[] = {
    {"--orientation", &ExpoSettings::PictureOrientation, 2},
    {"--size", &ExpoSettings::PictureSize, 2},
    {"--influence", &ExpoSettings::ColorInfluence, 7},
    {"--lightness", &ExpoSettings::ColorLightness, 2},
    {"--saturation", &ExpoSettings::ColorSaturation, 3},
};

const RangedOption* FindRangedOption(const std::string& option) {
    for (const RangedOption& ranged : kRangedOptions) {
        if (option == ranged.name) {
            return &ranged;
        }
    }
    return nullptr;
}

int ParseRanged(const RangedOption& ranged, const std::string& value) {
    const int number = ParseNumber<int>(value, ranged.name);
    if (number < 0 || number > ranged.highest) {
        throw UsageError(std::string(ranged.name) + " must lie between 0 and " +
                         std::to_string(ranged.highest) + ", not " + value +
                         " (see tintwallctl compose --help)");
    }
    return number;
}

bool TakesValue(const std::string& option) {
    static const char* const kValueOptions[] = {"--image", "--pack",   "--index",  "--title",
                                                "--year",  "--author", "--screen", "--workarea",
                                                "--seed",  "--out"};
    for (const char* name : kValueOptions) {
        if (option == name) {
            return true;
        }
    }
    return FindRangedOption(option) != nullptr;
}

void SetValue(ComposeArguments& arguments, const std::string& option, const std::string& value) {
    if (const RangedOption* ranged = FindRangedOption(option)) {
        arguments.settings.*(ranged->field) = ParseRanged(*ranged, value);
    } else if (option == "--image") {
        arguments.image = value;
    } else if (option == "--pack") {
        arguments.pack = value;
    } else if (option == "--index") {
        arguments.index = ParseNumber<int>(value, option);
        if (arguments.index < 0) {
            throw UsageError("--index counts from 0, not " + value);
        }
    } else if (option == "--title") {
        Record(arguments).Title = value;
    } else if (option == "--year") {
        Record(arguments).Year = ParseNumber<std::int32_t>(value, option);
    } else if (option == "--author") {
        Record(arguments).Author = value;
    } else if (option == "--screen") {
        arguments.screen = ParseScreen(value);
    } else if (option == "--workarea") {
        arguments.workArea = ParseWorkArea(value);
    } else if (option == "--seed") {
        arguments.seed = ParseNumber<std::uint64_t>(value, option);
    } else if (option == "--out") {
        if (const std::optional<std::string> refused = RefusedOutputExtension(value)) {
            throw UsageError(*refused);
        }
        arguments.out = value;
    }
}

ComposeArguments ParseArguments(const std::vector<std::string>& list) {
    ComposeArguments arguments;
    arguments.stored = ReadStoredOptions();
    arguments.platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    arguments.settings = ExpoSettingsFrom(arguments.stored);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& option = list[i];
        if (option == "--install") {
            arguments.install = true;
        } else if (option == "--verbose") {
            arguments.verbose = true;
        } else if (option == "--all-monitors") {
            arguments.allMonitors = true;
        } else if (!TakesValue(option)) {
            throw UsageError(option.rfind("-", 0) == 0 ? "unknown option '" + option + "'"
                                                       : "unexpected argument '" + option + "'");
        } else if (i + 1 >= list.size()) {
            throw UsageError(option + " needs a value");
        } else {
            SetValue(arguments, option, list[++i]);
        }
    }
    const bool indexNeeded = !arguments.allMonitors;
    if (!arguments.pack.empty() &&
        ((indexNeeded && arguments.index < 0) || !arguments.image.empty())) {
        throw UsageError("--pack needs --index N (from 0) and no --image");
    }
    if (arguments.allMonitors && (arguments.screen || arguments.workArea)) {
        throw UsageError(
            "--all-monitors takes every monitor's own size: no --screen or --workarea");
    }
    if (arguments.allMonitors && arguments.install && !arguments.out.empty()) {
        throw UsageError("--all-monitors takes --out FILE or --install, not both");
    }
    if (arguments.out.empty() && !arguments.install) {
        throw UsageError("give --out FILE or --install");
    }
    return arguments;
}

std::runtime_error PictureFileError(const ComposeArguments& arguments,
                                    const platform::PictureError& error) {
    return std::runtime_error("cannot read picture " + arguments.image + ": " + error.what());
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
        throw std::runtime_error(arguments.pack +
                                 " is not an art pack (see tintwallctl pack info)");
    }
    if (static_cast<std::size_t>(index) >= pack.Pictures.size()) {
        throw std::runtime_error(pack.Name + " has " + Counted(pack.Pictures.size(), "picture") +
                                 ", numbered from 0");
    }
    const TPic& chosen = pack.Pictures[static_cast<std::size_t>(index)];
    const std::string what = "cannot read " + chosen.EntryName + " in " + pack.Name + ": ";
    platform::Picture picture;
    int code = 0;
    try {
        code = pack.LoadPicture(index, picture, cover);
    } catch (const platform::PictureError& error) {
        throw std::runtime_error(what + error.what());
    }
    if (code != 0) {
        throw std::runtime_error(what + "error " + std::to_string(code) + ": " +
                                 zipmore::system_message(static_cast<std::uint32_t>(code)));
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
        std::fprintf(stderr, "tintwallctl compose: no display; composing for %s\n",
                     headless.reason.c_str());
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
        throw std::runtime_error(arguments.pack +
                                 " is not an art pack (see tintwallctl pack info)");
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
    std::fprintf(stderr, "tintwallctl compose: no display; composing for %s\n",
                 headless.reason.c_str());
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

// Every monitor's exposition: the canvas spanning them to --out, or set as the desktop takes them.
int ComposeAllMonitors(const ComposeArguments& arguments, const ExpoPicture& given) {
    const platform::MonitorLayout layout(ChooseMonitors(arguments));
    const bool eachDrawn =
        !arguments.pack.empty() && arguments.index < 0 && arguments.stored.MonitorMode == 1;
    MonitorComposition composition;
    composition.settings = arguments.settings;
    composition.pictures = [&](std::size_t) {
        return eachDrawn ? DrawnPackPicture(arguments, QSize()) : given;
    };
    if (arguments.verbose) {
        composition.observer = [&](std::size_t index, const TExpo& expo) {
            PrintMonitor(layout, index);
            PrintTrace(expo);
        };
    }
    if (!arguments.out.empty()) {
        WriteImageFile(ComposeSpannedCanvas(layout, composition), arguments.out);
        return 0;
    }
    const MonitorExpositionFiles files = WriteDesktopExpositions(layout, composition);
    const platform::WallpaperResult result = SetMonitorExpositions(files);
    if (!result.applied) {
        std::fprintf(stderr, "tintwallctl compose: wrote %s; the desktop was not changed: %s\n",
                     files.pictures.front().path.c_str(), result.reason.c_str());
    }
    if (arguments.stored.AlsoLockScreen) {
        const platform::WallpaperResult lock =
            platform::SetLockScreenPicture(files.pictures.front().path);
        if (!lock.applied && !lock.reason.empty()) {
            std::fprintf(stderr, "tintwallctl compose: the lock screen was not changed: %s\n",
                         lock.reason.c_str());
        }
    }
    return 0;
}

// A given screen size and an output file need no display; otherwise the display is asked when
// one can be opened.
void ChoosePlatform(const ComposeArguments& arguments) {
    if (arguments.screen && !arguments.install) {
        platform::UseOffscreenPlatform();
        return;
    }
    platform::ChooseOffscreenWithoutDisplay();
}

// A picture file for one screen given on the command line needs no display: its decoding starts
// before the connection to the display (or its offscreen stand-in) is made.
bool DecodesBeforeTheDisplay(const ComposeArguments& arguments) {
    return !arguments.image.empty() && arguments.screen && !arguments.allMonitors;
}

QSize CoverSize(const std::optional<platform::ScreenGeometry>& screen) {
    return screen ? LargestCopySize(*screen) : QSize();
}

int Compose(const ComposeArguments& arguments, std::optional<platform::Picture> started) {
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
    platform::Picture picture;
    std::optional<TPic> record = arguments.record;
    try {
        if (started) {
            picture = std::move(*started);
        } else if (arguments.pack.empty()) {
            picture =
                LoadPicture(arguments, cover,
                            screen ? platform::Decoding::WhileDrawing : platform::Decoding::Now);
        } else if (arguments.index >= 0) {
            picture = LoadPackPicture(arguments, arguments.index, cover, record);
        } else if (arguments.stored.MonitorMode != 1) {
            ExpoPicture drawn = DrawnPackPicture(arguments, cover);
            picture = drawn.picture;
            record = drawn.record;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
    if (!screen) {
        return ComposeAllMonitors(arguments, ExpoPicture{picture, record});
    }
    TExpo expo(&picture, record ? &*record : nullptr, nullptr, nullptr, arguments.settings,
               *screen);
    try {
        expo.Compose();
        picture.awaitDecoding();
    } catch (const platform::PictureError& error) {
        // Only a picture file is decoded while it is drawn.
        if (arguments.image.empty()) {
            throw;
        }
        std::fprintf(stderr, "tintwallctl compose: %s\n",
                     PictureFileError(arguments, error).what());
        return 1;
    }
    if (arguments.verbose) {
        PrintTrace(expo);
    }
    if (!arguments.out.empty()) {
        WriteImageFile(expo.bitmap(), arguments.out);
    }
    if (arguments.install) {
        // As a refresh does, but the user of the command line learns when the desktop said no.
        const InstalledExposition installed = expo.InstallWallpaper();
        if (!installed.wallpaper.applied) {
            std::fprintf(stderr, "tintwallctl compose: wrote %s; the desktop was not changed: %s\n",
                         installed.file.c_str(), installed.wallpaper.reason.c_str());
        }
    }
    return 0;
}

int RunCompose(const std::vector<std::string>& list) {
    Product.Fill();
    ComposeArguments arguments;
    try {
        arguments = ParseArguments(list);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\nusage: tintwallctl compose %s\n",
                     error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
    ChoosePlatform(arguments);
    std::optional<platform::Picture> started;
    try {
        if (DecodesBeforeTheDisplay(arguments)) {
            started = LoadPicture(arguments, CoverSize(ChooseScreen(arguments)),
                                  platform::Decoding::WhileDrawing);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
    static int argc = 1;
    static char name[] = "tintwallctl";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    try {
        return Compose(arguments, std::move(started));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
}

const CommandEntry kCompose("compose", kUsage, RunCompose, kHelp);

}  // namespace
}  // namespace tintwallctl
