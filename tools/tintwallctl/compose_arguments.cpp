// The options of tintwallctl compose, each once: its name, its value, its range and its help.
#include "compose_arguments.h"

#include "image_output.h"
#include "language.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace tintwallctl {

// Printed untranslated after "usage: " when arguments are wrong, and given to the command registry
// as the usage line.
const char* const kComposeUsage =
    "[--image FILE | --pack FILE.zip --index N] [--title TEXT] [--year N] [--author TEXT] "
    "[--screen WxH] [--workarea L,T,R,B] [--orientation N] [--size N] [--influence N] "
    "[--lightness N] [--saturation N] [--all-monitors] [--seed N] (--out FILE | --install) "
    "[--verbose]";

namespace {

// Only marked for translation here; ComposeHelp translates it through Say when help is printed.
const char* const kIntroduction = QT_TRANSLATE_NOOP(
    "tintwallctl",
    "Composes one exposition: the picture, framed and captioned, on a backdrop for the screen.\n");

// The whole text must be one number of the given type: from_chars rejects an empty text, a leading
// '+' or space, a negative for an unsigned type and a value out of range, and "12x" fails because
// parsing stops before the end.
template <typename Number>
Number ParseNumber(std::string_view text, const std::string& option) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw UsageError(Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 needs a number, not '%2'"),
                             {option, std::string(text)}));
    }
    return value;
}

// Splits into exactly `count` numbers, so the separator must occur count - 1 times. With
// "1920x1080", 'x' and 2: the first find gives 4 and parses "1920", the second finds nothing on
// the last field and parses "1080". "1920" fails on the first field, "1x2x3" on the second, and
// "x5" in ParseNumber on its empty field.
std::vector<int> ParseNumberList(const std::string& text, char separator, std::size_t count,
                                 const std::string& option) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (numbers.size() < count) {
        const std::size_t end = text.find(separator, start);
        const bool last = numbers.size() + 1 == count;
        if (last != (end == std::string::npos)) {
            throw UsageError(Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 has the wrong form: '%2'"),
                                 {option, text}));
        }
        numbers.push_back(
            ParseNumber<int>(std::string_view(text).substr(start, end - start), option));
        start = end + 1;
    }
    return numbers;
}

// Each side must lie in 1..16384, so "0x600" is refused; the work area starts as the whole screen.
platform::ScreenGeometry ParseScreen(const std::string& text) {
    const std::vector<int> size = ParseNumberList(text, 'x', 2, "--screen");
    if (size[0] <= 0 || size[1] <= 0 || size[0] > 16384 || size[1] > 16384) {
        throw UsageError(
            Say(QT_TRANSLATE_NOOP("tintwallctl", "--screen must lie between 1x1 and 16384x16384")));
    }
    platform::ScreenGeometry screen;
    screen.width = size[0];
    screen.height = size[1];
    screen.workArea = platform::ScreenRect{0, 0, size[0], size[1]};
    return screen;
}

platform::ScreenRect ParseWorkArea(const std::string& text) {
    // Four comma-separated integers taken in the order left, top, right, bottom, e.g.
    // "0,0,1920,1040".
    const std::vector<int> n = ParseNumberList(text, ',', 4, "--workarea");
    return platform::ScreenRect{n[0], n[1], n[2], n[3]};
}

// Makes the record on the first caption option, so --title, --year and --author fill one shared
// record; with none of them it stays empty.
TPic& Record(ComposeArguments& arguments) {
    if (!arguments.record) {
        arguments.record.emplace();
    }
    return *arguments.record;
}

using Take = void (*)(ComposeArguments& arguments, const std::string& value);

// One option. A switch has no value; a numbered choice of the Options page sets its setting to a
// number from 0 to `highest`; the others take their value as `take` reads it.
struct ComposeOption {
    const char* name;
    const char* value;  // the value's name in the help, or null for a switch
    // For a numbered choice, the ExpoSettings member TakeValue writes; null for the others, which
    // use `take`.
    int ExpoSettings::*setting;
    int highest;
    Take take;
    const char* help;  // one line or more, the later ones indented under the first
};

// The help lists the options in this order. Each entry has either a setting with `highest` or a
// `take` function; the numbered choices leave `take` null.
constexpr ComposeOption kOptions[] = {
    {"--image", "FILE", nullptr, 0, [](ComposeArguments& a, const std::string& v) { a.image = v; },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "a picture file: JPEG, enhanced or placeable Windows metafile")},
    {"--pack", "FILE.zip", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) { a.pack = v; },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "an art pack: its picture --index N, or with --all-monitors and no --index\n"
                       "pictures drawn at random (see --all-monitors)")},
    {"--index", "N", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) {
         a.index = ParseNumber<int>(v, "--index");
         // index keeps its default of -1 when --index is absent, which CheckCombination reads as
         // no index; a negative given here is refused.
         if (a.index < 0) {
             throw UsageError(
                 Say(QT_TRANSLATE_NOOP("tintwallctl", "--index counts from 0, not %1"), {v}));
         }
     },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "picture N of the pack, counted from 0 in the pack's order\n"
                       "(see tintwallctl pack info); its record gives the caption")},
    {"--title", "TEXT", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) { Record(a).Title = v; },
     QT_TRANSLATE_NOOP("tintwallctl", "the caption's title")},
    {"--year", "N", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) {
         Record(a).Year = ParseNumber<std::int32_t>(v, "--year");
     },
     QT_TRANSLATE_NOOP("tintwallctl", "the caption's year; a year of 0 is not shown")},
    {"--author", "TEXT", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) { Record(a).Author = v; },
     QT_TRANSLATE_NOOP("tintwallctl", "the caption's artist")},
    {"--screen", "WxH", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) { a.screen = ParseScreen(v); },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "the screen in pixels, each side 1 to 16384; without it the display's\n"
                       "size, or without a display the size of the last tintwall.bmp, else\n"
                       "1920x1080")},
    {"--workarea", "L,T,R,B", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) { a.workArea = ParseWorkArea(v); },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "the part not covered by panels: left, top, right, bottom in pixels")},
    {"--orientation", "N", &ExpoSettings::PictureOrientation, 2, nullptr,
     QT_TRANSLATE_NOOP("tintwallctl",
                       "where the picture goes: 0 centred, 1 bottom-right, 2 both by turns")},
    {"--size", "N", &ExpoSettings::PictureSize, 2, nullptr,
     QT_TRANSLATE_NOOP("tintwallctl", "the picture's size: 0 smaller, 1 optimal, 2 larger")},
    {"--influence", "N", &ExpoSettings::ColorInfluence, 7, nullptr,
     QT_TRANSLATE_NOOP("tintwallctl",
                       "the colours' mood, the sum of 1 energetic, 2 neutral, 4 relaxing\n"
                       "(0 to 7; 0 counts as neutral)")},
    {"--lightness", "N", &ExpoSettings::ColorLightness, 2, nullptr,
     QT_TRANSLATE_NOOP("tintwallctl", "0 darker, 1 optimal, 2 brighter")},
    {"--saturation", "N", &ExpoSettings::ColorSaturation, 3, nullptr,
     QT_TRANSLATE_NOOP("tintwallctl",
                       "0 softer, 1 optimal, 2 deeper, 3 fluctuating\n"
                       "(the last five default to the program's stored options)")},
    {"--all-monitors", nullptr, nullptr, 0,
     [](ComposeArguments& a, const std::string&) { a.allMonitors = true; },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "an exposition for every monitor at its own size and work area;\n"
                       "--out writes the canvas spanning them all, --install sets them as\n"
                       "the desktop takes them (per monitor, else spanned). With --pack and no\n"
                       "--index, every monitor gets a picture of the pack drawn at random, one\n"
                       "for all of them unless MonitorMode is 1 (each its own)")},
    {"--seed", "N", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) {
         // from_chars with an unsigned type refuses "-1" rather than wrapping it.
         a.seed = ParseNumber<std::uint64_t>(v, "--seed");
     },
     QT_TRANSLATE_NOOP("tintwallctl", "a number from 0 that makes the random choices repeatable")},
    {"--out", "FILE", nullptr, 0,
     [](ComposeArguments& a, const std::string& v) {
         // An unsupported extension is refused while parsing, before any picture is loaded or
         // composed.
         if (const std::optional<std::string> refused = RefusedOutputExtension(v)) {
             throw UsageError(*refused);
         }
         a.out = v;
     },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "writes the exposition; .bmp, .png, .jpg or .jpeg names the format")},
    {"--install", nullptr, nullptr, 0,
     [](ComposeArguments& a, const std::string&) { a.install = true; },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "writes tintwall.bmp and sets it as a refresh does: the wallpaper, and\n"
                       "the lock screen too when AlsoLockScreen is on")},
    {"--verbose", nullptr, nullptr, 0,
     [](ComposeArguments& a, const std::string&) { a.verbose = true; },
     QT_TRANSLATE_NOOP("tintwallctl",
                       "prints the palette and the placed rectangles (with --all-monitors\n"
                       "one block per monitor, after its line \"monitor N NAME L T R B\")")},
};

// Where an option's help starts, after "  ", its name and value and the padding.
constexpr std::size_t kHelpColumn = 23;

// Exact, case-sensitive match of the whole name; an abbreviation such as "--img" finds nothing.
const ComposeOption* FindOption(const std::string& name) {
    for (const ComposeOption& option : kOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

void TakeValue(const ComposeOption& option, ComposeArguments& arguments, const std::string& value) {
    if (option.setting == nullptr) {
        option.take(arguments, value);
        return;
    }
    // A numbered choice must be an integer from 0 to highest: "--size 3" with highest 2 is
    // refused, naming the option and the value as typed.
    const int number = ParseNumber<int>(value, option.name);
    if (number < 0 || number > option.highest) {
        throw UsageError(Say(QT_TRANSLATE_NOOP("tintwallctl",
                                               "%1 must lie between 0 and %2, not %3 (see "
                                               "tintwallctl compose --help)"),
                             {option.name, std::to_string(option.highest), value}));
    }
    // Writes over the stored option copied in by ParseComposeArguments; a repeated option keeps
    // its last value.
    arguments.settings.*(option.setting) = number;
}

// The combinations the options cannot make.
void CheckCombination(const ComposeArguments& arguments) {
    // With --all-monitors a pack without --index draws pictures at random, so only the one-screen
    // case needs an index.
    const bool indexNeeded = !arguments.allMonitors;
    if (!arguments.pack.empty() &&
        ((indexNeeded && arguments.index < 0) || !arguments.image.empty())) {
        throw UsageError(Say(
            QT_TRANSLATE_NOOP("tintwallctl", "--pack needs --index N (from 0) and no --image")));
    }
    // Each monitor uses its own size and work area, so a single given screen would conflict.
    if (arguments.allMonitors && (arguments.screen || arguments.workArea)) {
        throw UsageError(Say(QT_TRANSLATE_NOOP(
            "tintwallctl",
            "--all-monitors takes every monitor's own size: no --screen or --workarea")));
    }
    // Without --all-monitors, --install and --out together are allowed: the one exposition is also
    // written to the file.
    if (arguments.allMonitors && arguments.install && !arguments.out.empty()) {
        throw UsageError(Say(QT_TRANSLATE_NOOP(
            "tintwallctl", "--all-monitors takes --out FILE or --install, not both")));
    }
    // At least one destination is needed; checked after every argument so their order does not
    // matter.
    if (arguments.out.empty() && !arguments.install) {
        throw UsageError(Say(QT_TRANSLATE_NOOP("tintwallctl", "give --out FILE or --install")));
    }
}

}  // namespace

// Each option starts a line of two spaces, its name, its value name and padding up to column 23;
// later lines of a multi-line help are indented to the same column.
std::string ComposeHelp() {
    std::string help = Say(kIntroduction);
    for (const ComposeOption& option : kOptions) {
        std::string line = std::string("  ") + option.name;
        if (option.value != nullptr) {
            line += std::string(" ") + option.value;
        }
        // Pads to 23 characters but always leaves at least one space: "  --image FILE" (14) grows
        // to 23, a 23-character start would grow to 24.
        line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        const std::string translated = Say(option.help);
        // Walks the translated help line by line; a trailing newline ends the loop without an
        // empty line.
        for (const char* text = translated.c_str(); *text != '\0';) {
            const char* end = text;
            while (*end != '\0' && *end != '\n') {
                ++end;
            }
            help += line + std::string(text, end) + "\n";
            // Only the first line carries the option's name.
            line = std::string(kHelpColumn, ' ');
            text = *end == '\n' ? end + 1 : end;
        }
    }
    return help;
}

// Stored options are read first and become the settings' defaults, then each argument overwrites
// them in order.
ComposeArguments ParseComposeArguments(const std::vector<std::string>& list) {
    ComposeArguments arguments;
    arguments.stored = ReadStoredOptions();
    // True when the variable exists at all, even if empty.
    arguments.platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    arguments.settings = ExpoSettingsFrom(arguments.stored);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& name = list[i];
        const ComposeOption* option = FindOption(name);
        if (option == nullptr) {
            throw UsageError(
                name.rfind("-", 0) == 0
                    ? Say(QT_TRANSLATE_NOOP("tintwallctl", "unknown option '%1'"), {name})
                    : Say(QT_TRANSLATE_NOOP("tintwallctl", "unexpected argument '%1'"), {name}));
        }
        if (option->value == nullptr) {
            // Switches get an empty value, which their readers ignore.
            option->take(arguments, "");
        } else if (i + 1 >= list.size()) {
            throw UsageError(Say(QT_TRANSLATE_NOOP("tintwallctl", "%1 needs a value"), {name}));
        } else {
            // The next word is consumed as the value even if it looks like an option: "--title
            // --verbose" sets the title to "--verbose".
            TakeValue(*option, arguments, list[++i]);
        }
    }
    CheckCombination(arguments);
    return arguments;
}

}  // namespace tintwallctl
