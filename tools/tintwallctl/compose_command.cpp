// tintwallctl compose: one exposition from a picture file, without any window.
#include "command.h"

#include "atomic_file.h"
#include "bmp_file.h"
#include "display_check.h"
#include "expo.h"
#include "headless_screen.h"
#include "jpeg_decoder.h"
#include "metafile.h"
#include "pack.h"
#include "pic.h"
#include "product.h"
#include "random.h"
#include "registry_key.h"
#include "screen.h"
#include "wallpaper.h"

#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "zipmore/file.h"

namespace tintwallctl {
namespace {

const char* const kUsage =
    "[--image FILE | --pack FILE.zip --index N] [--title TEXT] [--year N] [--author TEXT] "
    "[--screen WxH] [--workarea L,T,R,B] [--orientation N] [--size N] [--influence N] "
    "[--lightness N] [--saturation N] [--seed N] (--out FILE | --install) [--verbose]";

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

// The stored options, read without writing anything back (composing must not touch the store).
ExpoSettings StoredSettings() {
    ExpoSettings settings;  // the options' defaults
    platform::RegistryKey key;
    if (!key.openKeyReadOnly(Product.OptionsKey)) {
        return settings;
    }
    const auto read = [&key](const char* name, int& field) {
        if (key.valueExists(name)) {
            field = key.readInteger(name);
        }
    };
    read("PictureOrientation", settings.PictureOrientation);
    read("PictureSize", settings.PictureSize);
    read("ColorInfluence", settings.ColorInfluence);
    read("ColorLightness", settings.ColorLightness);
    read("ColorSaturation", settings.ColorSaturation);
    return settings;
}

ComposeArguments ParseArguments(const std::vector<std::string>& list) {
    ComposeArguments arguments;
    arguments.settings = StoredSettings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& option = list[i];
        if (option == "--install") {
            arguments.install = true;
            continue;
        }
        if (option == "--verbose") {
            arguments.verbose = true;
            continue;
        }
        if (i + 1 >= list.size()) {
            throw UsageError(option.rfind("--", 0) == 0 ? option + " needs a value"
                                                        : "unknown argument '" + option + "'");
        }
        const std::string& value = list[++i];
        if (option == "--image") {
            arguments.image = value;
        } else if (option == "--pack") {
            arguments.pack = value;
        } else if (option == "--index") {
            arguments.index = ParseNumber<int>(value, option);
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
        } else if (option == "--orientation") {
            arguments.settings.PictureOrientation = ParseNumber<int>(value, option);
        } else if (option == "--size") {
            arguments.settings.PictureSize = ParseNumber<int>(value, option);
        } else if (option == "--influence") {
            arguments.settings.ColorInfluence = ParseNumber<int>(value, option);
        } else if (option == "--lightness") {
            arguments.settings.ColorLightness = ParseNumber<int>(value, option);
        } else if (option == "--saturation") {
            arguments.settings.ColorSaturation = ParseNumber<int>(value, option);
        } else if (option == "--seed") {
            arguments.seed = ParseNumber<std::uint64_t>(value, option);
        } else if (option == "--out") {
            arguments.out = value;
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    if (!arguments.pack.empty() && (arguments.index < 0 || !arguments.image.empty())) {
        throw UsageError("--pack needs --index N (from 0) and no --image");
    }
    if (arguments.out.empty() && !arguments.install) {
        throw UsageError("give --out FILE or --install");
    }
    return arguments;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// The picture source: an image file (JPEG or metafile, told apart by content). Further sources
// (an entry of an art pack) plug in here.
platform::Picture LoadPicture(const ComposeArguments& arguments) {
    if (arguments.image.empty()) {
        return {};
    }
    const std::vector<std::uint8_t> bytes = ReadFileBytes(arguments.image);
    const bool jpeg = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    if (jpeg) {
        return platform::DecodeJpeg(bytes);
    }
    return platform::Picture(platform::Metafile::load(bytes));
}

// Picture `index` of an art pack, loaded as the Packs page loads it; its record becomes the
// captions.
platform::Picture LoadPackPicture(const ComposeArguments& arguments, std::optional<TPic>& record) {
    TPack pack(arguments.pack);
    // Releasing a record without an archive path stores nothing: composing leaves the pack's
    // current picture in the settings as it was.
    struct ForgetPath {
        TPack& pack;
        ~ForgetPath() { pack.FileName.clear(); }
    } const forget{pack};
    if (pack.Name.empty()) {
        throw std::runtime_error("not an art pack (see tintwallctl pack info)");
    }
    if (static_cast<std::size_t>(arguments.index) >= pack.Pictures.size()) {
        throw std::runtime_error("the pack has " + std::to_string(pack.Pictures.size()) +
                                 " pictures, numbered from 0");
    }
    platform::Picture picture;
    const int code = pack.LoadPicture(arguments.index, picture);
    if (code != 0) {
        throw std::runtime_error("error " + std::to_string(code) + ": " +
                                 zipmore::system_message(static_cast<std::uint32_t>(code)));
    }
    record = pack.Pictures[static_cast<std::size_t>(arguments.index)];
    return picture;
}

platform::ScreenGeometry ChooseScreen(const ComposeArguments& arguments) {
    platform::ScreenGeometry screen =
        arguments.screen ? *arguments.screen : platform::PrimaryScreenGeometry();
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

void WriteOutput(const TExpo& expo, const std::string& path) {
    const bool png = path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    if (png) {
        if (!expo.bitmap().save(QString::fromStdString(path), "PNG")) {
            throw FileCreateError("Cannot create file " + path);
        }
        return;
    }
    if (!platform::ReplaceFileAtomically(path, EncodeBmp(expo.bitmap()))) {
        throw FileCreateError("Cannot create file " + path);
    }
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

int Compose(const ComposeArguments& arguments) {
    if (arguments.seed) {
        platform::SeedRandom(*arguments.seed);
    } else {
        platform::SeedRandomFromClock();
    }
    platform::Picture picture;
    std::optional<TPic> record = arguments.record;
    try {
        picture =
            arguments.pack.empty() ? LoadPicture(arguments) : LoadPackPicture(arguments, record);
    } catch (const std::exception& error) {
        const std::string source = arguments.pack.empty()
                                       ? arguments.image
                                       : arguments.pack + " #" + std::to_string(arguments.index);
        std::fprintf(stderr, "tintwallctl compose: cannot read picture %s: %s\n", source.c_str(),
                     error.what());
        return 1;
    }
    TExpo expo(&picture, record ? &*record : nullptr, nullptr, nullptr, arguments.settings,
               ChooseScreen(arguments));
    expo.Compose();
    if (arguments.verbose) {
        PrintTrace(expo);
    }
    if (!arguments.out.empty()) {
        WriteOutput(expo, arguments.out);
    }
    if (arguments.install) {
        // As a refresh does, but the user of the command line learns when the desktop said no.
        const std::string path = expo.WriteWallpaperFile();
        const platform::WallpaperResult result = platform::SetDesktopWallpaper(path);
        if (!result.applied) {
            std::fprintf(stderr, "tintwallctl compose: wrote %s; the desktop was not changed: %s\n",
                         path.c_str(), result.reason.c_str());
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
    static int argc = 1;
    static char name[] = "tintwallctl";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    try {
        return Compose(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
}

const CommandEntry kCompose("compose", kUsage, RunCompose);

}  // namespace
}  // namespace tintwallctl
