// LXQt: its desktop manager takes a new wallpaper on its command line and hands it to the
// running instance.
#include "platform/desktop/backends.h"
#include "platform/desktop/path_spelling.h"
#include "platform/desktop/run_program.h"
#include "platform/desktop/wallpaper_command.h"

#include "platform/system/registry_key.h"
#include "platform/system/xdg_folders.h"

#include <QSettings>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::desktop {
namespace {

constexpr const char* kDesktopManager = "pcmanfm-qt";
constexpr auto kTimeout = std::chrono::seconds(15);
// The spelling of the path given last: the desktop manager ignores the path it already shows.
constexpr const char* kLastPathValue = "LastWallpaperPath";
// The desktop manager keeps a scaled copy of the picture per profile, and beside it a file naming
// the path it was made from; given that path again it shows the copy, not the rewritten file.
constexpr const char* kCacheInfoName = "wallpaper.cache.info";
// The profiles LXQt's session starts the desktop manager with, and the one it uses otherwise.
constexpr const char* kProfiles[] = {"lxqt", "default"};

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

std::string CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') {
        return WithTrailingSlash(cache);
    }
    const std::string home = HomeFolder();
    return home.empty() ? "" : home + ".cache/";
}

// What the desktop manager's cache files name, one text per profile that has one.
std::vector<std::string> CachedPictureNames() {
    std::vector<std::string> names;
    const std::string folder = CacheFolder();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder + kDesktopManager, error)) {
        return names;
    }
    for (const auto& profile :
         std::filesystem::directory_iterator(folder + kDesktopManager, error)) {
        std::ifstream info(profile.path() / kCacheInfoName, std::ios::binary);
        std::ostringstream text;
        text << info.rdbuf();
        if (!text.str().empty()) {
            names.push_back(text.str());
        }
    }
    return names;
}

// The wallpaper mode of the first profile the user configured; empty when none is.
std::string WallpaperMode() {
    const std::string config = ConfigHome();
    for (const char* profile : kProfiles) {
        const std::string file = config + kDesktopManager + "/" + profile + "/settings.conf";
        std::error_code error;
        if (!config.empty() && std::filesystem::is_regular_file(file, error)) {
            const QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
            return settings.value(QStringLiteral("Desktop/WallpaperMode")).toString().toStdString();
        }
    }
    return "";
}

}  // namespace

BackendOutcome SetLxqtWallpaper(const std::string& path) {
    if (WallpaperMode() == "none") {
        return Failed(std::string(kDesktopManager) +
                      "'s wallpaper mode is \"none\", so no picture is shown: choose another mode "
                      "in LXQt's Desktop Preferences (Background)");
    }
    std::vector<std::string> taken = CachedPictureNames();
    taken.push_back(LastGivenPath());
    const std::string given = SpellingNotIn(path, taken);
    if (const std::string error = RunProgram(kDesktopManager, {"--set-wallpaper", given}, kTimeout);
        !error.empty()) {
        return Failed(error);
    }
    RememberGivenPath(given);
    return Applied();
}

}  // namespace platform::desktop
