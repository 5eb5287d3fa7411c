// LXQt: its desktop manager takes a new wallpaper on its command line and hands it to the
// running instance.
#include "platform/desktop/backends.h"
#include "platform/desktop/path_spelling.h"
#include "platform/desktop/run_program.h"
#include "platform/desktop/wallpaper_command.h"

#include "platform/system/registry_key.h"

namespace platform::desktop {
namespace {

constexpr const char* kDesktopManager = "pcmanfm-qt";
constexpr auto kTimeout = std::chrono::seconds(15);
// The spelling of the path given last: the desktop manager ignores the path it already shows.
constexpr const char* kLastPathValue = "LastWallpaperPath";

std::string LastGivenPath() {
    RegistryKey key;
    if (!key.openKeyReadOnly(kDesktopSettingsKey) || !key.valueExists(kLastPathValue)) {
        return "";
    }
    try {
        return key.readString(kLastPathValue);
    } catch (const std::exception&) {
        return "";
    }
}

void RememberGivenPath(const std::string& path) {
    RegistryKey key;
    if (key.openKey(kDesktopSettingsKey, true)) {
        try {
            key.writeString(kLastPathValue, path);
        } catch (const std::exception&) {
            // Only the next refresh's choice of spelling depends on it.
        }
    }
}

}  // namespace

BackendOutcome SetLxqtWallpaper(const std::string& path) {
    const std::string given = SpellingOtherThan(path, LastGivenPath());
    if (const std::string error = RunProgram(kDesktopManager, {"--set-wallpaper", given}, kTimeout);
        !error.empty()) {
        return Failed(error);
    }
    RememberGivenPath(given);
    return Applied();
}

}  // namespace platform::desktop
