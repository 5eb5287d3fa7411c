// Reading the user's wallpaper command.
#include "wallpaper_command.h"

#include "registry_key.h"

#include <stdexcept>

namespace platform::desktop {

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

}  // namespace platform::desktop
