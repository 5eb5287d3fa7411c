// `tintwallctl render FILE --size WxH --out FILE`: draws any picture the program can load
// (JPEG or metafile, told apart by content) stretched to the given size, for pack authors and
// tests.
#include "command.h"
#include "language.h"

#include "image_output.h"
#include "platform/desktop/display_check.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/picture.h"
#include "platform/pictures/picture_file.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace tintwallctl {
namespace {

// Shown after "tintwallctl render " in the usage error; options may come before or after FILE.
const char* const kUsage = "FILE --size WxH --out FILE [--verbose]";
const char* const kHelp = QT_TRANSLATE_NOOP(
    "tintwallctl",
    "Draws a picture file stretched to a size, on white.\n"
    "  FILE          a JPEG, an enhanced or a placeable Windows metafile\n"
    "  --size WxH    the drawing's width and height in pixels, each 1 to 16384\n"
    "  --out FILE    where to write it; .bmp, .png, .jpg or .jpeg names the format\n"
    "  --verbose     says what the picture holds and what of it is drawn\n");

// Sizes beyond this are typing mistakes, not pictures.
constexpr int kMaxSide = 16384;

// Raised only for command-line mistakes, so Render can tell them apart and answer with the usage
// line and status 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RenderArguments {
    std::string input;
    QSize size;
    std::string output;
    bool verbose = false;
};

// Accepts exactly two integers joined by 'x': "800x600" gives 2 conversions, "800x600px" gives 3
// because of the trailing character, and "800" gives 1, so the last two are refused.
QSize ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2) {
        throw UsageError(
            Say(QT_TRANSLATE_NOOP("tintwallctl", "--size needs WxH, such as 800x600, not '%1'"),
                {text}));
    }
    // Each side is checked against 1 to kMaxSide on its own, so 16384x1 passes and 0x600 fails.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        throw UsageError(Say(
            QT_TRANSLATE_NOOP("tintwallctl", "--size must lie between 1x1 and 16384x16384, not %1"),
            {text}));
    }
    return QSize(width, height);
}

RenderArguments ParseArguments(const std::vector<std::string>& arguments) {
    RenderArguments result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--verbose") {
            result.verbose = true;
            continue;
        }
        // Any argument starting with a dash, a lone "-" included, counts as an option; only --size
        // and --out may pass this check.
        const bool option = argument.rfind("-", 0) == 0;
        if (option && argument != "--size" && argument != "--out") {
            throw UsageError(
                Say(QT_TRANSLATE_NOOP("tintwallctl", "unknown option '%1'"), {argument}));
        }
        // An option given as the last argument has no value to take.
        if (option && i + 1 >= arguments.size()) {
            throw UsageError(Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 needs a value"), {argument}));
        }
        if (argument == "--size") {
            result.size = ParseSize(arguments[++i]);
        } else if (argument == "--out") {
            result.output = arguments[++i];
            // The output name's extension is checked now, so a wrong format fails before the
            // picture is loaded or drawn.
            if (const std::optional<std::string> refused = RefusedOutputExtension(result.output)) {
                throw UsageError(*refused);
            }
        } else if (result.input.empty()) {
            result.input = argument;
        } else {
            throw UsageError(
                Say(QT_TRANSLATE_NOOP("tintwallctl", "one picture file only, not also '%1'"),
                    {argument}));
        }
    }
    // A default QSize is empty, so a missing --size is caught here along with a missing FILE or
    // --out.
    if (result.input.empty() || result.output.empty() || result.size.isEmpty()) {
        throw UsageError(Say(
            QT_TRANSLATE_NOOP("tintwallctl", "give the picture FILE, --size WxH and --out FILE")));
    }
    return result;
}

// A metafile describes its own contents; any other picture is reported by its pixel size.
std::string Description(const platform::Picture& picture) {
    if (const platform::Metafile* metafile = picture.metafile()) {
        return metafile->describe();
    }
    return "bitmap picture, " + std::to_string(picture.width()) + " x " +
           std::to_string(picture.height()) + " pixels\n";
}

// Loads the picture, optionally describes it, draws it onto a white image of the requested size,
// then writes the image; returns status 1 if loading or writing fails.
int RenderPicture(const RenderArguments& arguments) {
    platform::Picture picture;
    try {
        picture = platform::LoadPictureFile(arguments.input);
    } catch (const platform::PictureError& error) {
        std::fprintf(stderr, "tintwallctl render: %s\n",
                     Say(QT_TRANSLATE_NOOP("tintwallctl", "cannot read %1: %2"),
                         {arguments.input, error.what()})
                         .c_str());
        return 1;
    }
    if (arguments.verbose) {
        std::printf("%s", Description(picture).c_str());
    }
    // The white fill is what shows wherever the picture draws nothing.
    QImage image(arguments.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const platform::Metafile* metafile = picture.metafile();
        // With --verbose a metafile is played directly so its play report can be printed; the
        // picture is drawn in both branches.
        if (metafile != nullptr && arguments.verbose) {
            std::printf("%s",
                        platform::DescribePlay(metafile->play(painter, image.rect())).c_str());
        } else {
            picture.draw(painter, image.rect());
        }
    }
    try {
        WriteImageFile(image, arguments.output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl render: %s\n", error.what());
        return 1;
    }
    return 0;
}

// Returns status 2 for usage mistakes, otherwise the result of RenderPicture.
int Render(const std::vector<std::string>& arguments) {
    RenderArguments parsed;
    try {
        parsed = ParseArguments(arguments);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "tintwallctl render: %s\n%s\n", error.what(),
                     Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: %1"),
                         {std::string("tintwallctl render ") + kUsage})
                         .c_str());
        return 2;
    }
    // Drawing into an image never needs the display.
    platform::UseOffscreenPlatform();
    int argc = 1;
    char name[] = "tintwallctl";
    char* argv[] = {name, nullptr};
    // Qt's painting and font code needs a QGuiApplication, which stays alive while RenderPicture
    // runs.
    QGuiApplication application(argc, argv);
    return RenderPicture(parsed);
}

std::string RenderHelp() {
    return Say(kHelp);
}

// The fourth argument supplies the help text, translated when asked for, in place of a plain help
// string.
const CommandEntry entry("render", kUsage, Render, RenderHelp);

}  // namespace
}  // namespace tintwallctl
