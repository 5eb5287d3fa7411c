// Reading and writing the user's wallpaper command.
#include "platform/desktop/wallpaper_command.h"

#include "platform/desktop/wallpaper.h"
#include "platform/system/registry_key.h"

#include <stdexcept>

namespace platform {

using desktop::kDesktopSettingsKey;
using desktop::kWallpaperCommandValue;

// A missing key, a missing value and a read that throws all read as no command, so callers fall
// back to the session's backend.
std::string WallpaperCommand() {
    RegistryKey key;
    if (!key.openKeyReadOnly(kDesktopSettingsKey) || !key.valueExists(kWallpaperCommandValue)) {
        return "";
    }
    try {
        return key.readString(kWallpaperCommandValue);
    } catch (const std::exception&) {
        return "";
    }
}

// Removing never creates the key; when it does not exist there is nothing to delete.
void SetWallpaperCommand(const std::string& command) {
    RegistryKey key;
    if (command.empty()) {
        if (key.openKey(kDesktopSettingsKey, false)) {
            key.deleteValue(kWallpaperCommandValue);
        }
        return;
    }
    // When the key cannot be opened, the command is not stored and nothing reports it.
    if (key.openKey(kDesktopSettingsKey, true)) {
        key.writeString(kWallpaperCommandValue, command);
    }
}

}  // namespace platform
