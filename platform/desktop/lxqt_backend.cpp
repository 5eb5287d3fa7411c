// LXQt: its desktop manager takes a new wallpaper on its command line and hands it to the
// running instance.
#include "platform/desktop/backends.h"
#include "platform/desktop/lxqt_profile.h"
#include "platform/desktop/path_spelling.h"
#include "platform/desktop/run_program.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>
#include "platform/desktop/wallpaper_command.h"

#include "platform/system/registry_key.h"
#include "platform/system/xdg_folders.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
// The profile LXQt's session starts the desktop manager with.
constexpr const char* kSessionProfile = "lxqt";
// What a profile without any settings shows: no picture.
constexpr const char* kNoWallpaper = "none";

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

std::string WholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The folders of a list such as XDG_CONFIG_DIRS, each ending with "/"; `fallback` when unset.
std::vector<std::string> FolderList(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    std::istringstream list(value != nullptr && value[0] != '\0' ? value : fallback);
    std::vector<std::string> folders;
    for (std::string folder; std::getline(list, folder, ':');) {
        if (!folder.empty() && folder[0] == '/') {
            folders.push_back(WithTrailingSlash(folder));
        }
    }
    return folders;
}

// The profile's settings file the desktop manager reads: the user's own, else the system's, else
// the one it ships with; none when the profile has none.
std::optional<std::string> SettingsFile(const std::string& profile) {
    std::vector<std::string> folders;
    if (const std::string config = ConfigHome(); !config.empty()) {
        folders.push_back(config);
    }
    for (const std::string& folder : FolderList("XDG_CONFIG_DIRS", "/etc/xdg")) {
        folders.push_back(folder);
    }
    for (const std::string& folder : FolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
        folders.push_back(folder);
    }
    for (const std::string& folder : folders) {
        const std::string file = folder + kDesktopManager + "/" + profile + "/settings.conf";
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

// The profile's wallpaper mode and the path it shows, as its settings name them.
struct DesktopSettings {
    std::string mode = kNoWallpaper;
    std::string wallpaper;
};

DesktopSettings ReadDesktopSettings(const std::string& profile) {
    const std::optional<std::string> file = SettingsFile(profile);
    if (!file) {
        return DesktopSettings{};
    }
    const QSettings settings(QString::fromStdString(*file), QSettings::IniFormat);
    return DesktopSettings{
        settings.value(QStringLiteral("Desktop/WallpaperMode"), QString(kNoWallpaper))
            .toString()
            .toStdString(),
        settings.value(QStringLiteral("Desktop/Wallpaper")).toString().toStdString()};
}

// The profile of the desktop manager that runs the desktop; LXQt's own when none runs.
std::string DesktopProfile(const std::string& program) {
    const std::string running = RunningDesktopProfile(program);
    return running.empty() ? kSessionProfile : running;
}

}  // namespace

BackendOutcome SetLxqtWallpaper(const std::string& path) {
    const std::string program =
        QStandardPaths::findExecutable(QString::fromLatin1(kDesktopManager)).toStdString();
    if (program.empty()) {
        return Failed(
            FilledText(QCoreApplication::translate("Wallpaper", "the program %1 cannot be started"),
                       std::string(kDesktopManager)));
    }
    const std::string profile = DesktopProfile(program);
    const DesktopSettings settings = ReadDesktopSettings(profile);
    if (settings.mode == kNoWallpaper) {
        return Failed(
            FilledText(QCoreApplication::translate(
                           "Wallpaper",
                           "%1's wallpaper mode is \"none\" (profile \"%2\"), so no picture is "
                           "shown: choose another mode in LXQt's Desktop Preferences (Background)"),
                       std::string(kDesktopManager), profile));
    }
    const std::string cacheInfo =
        CacheFolder() + kDesktopManager + "/" + profile + "/" + kCacheInfoName;
    const std::string given =
        SpellingNotIn(path, {WholeFile(cacheInfo), settings.wallpaper, LastGivenPath()});
    if (const std::string error =
            RunProgram(program, {"--profile=" + profile, "--set-wallpaper", given}, kTimeout);
        !error.empty()) {
        return Failed(error);
    }
    RememberGivenPath(given);
    return Applied();
}

}  // namespace platform::desktop
