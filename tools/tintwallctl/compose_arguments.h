// The arguments of tintwallctl compose: one table of its options, which parses them and prints
// the help.
#pragma once

#include "agent/options.h"
#include "expo/expo.h"
#include "packs/pic.h"
#include "platform/system/screen.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tintwallctl {

// Wrong arguments: reported with the usage line, exit status 2.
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

extern const char* const kComposeUsage;

// What the command does and one entry per option of the table.
std::string ComposeHelp();

// Reads the stored options (the defaults of the settings) and the arguments over them. Raises
// UsageError for wrong arguments, the store's error for an unreadable settings value.
ComposeArguments ParseComposeArguments(const std::vector<std::string>& list);

}  // namespace tintwallctl
