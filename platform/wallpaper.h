// Making a picture file the desktop wallpaper of the running desktop session.
#pragma once

#include <string>

namespace platform {

struct WallpaperResult {
    bool applied = false;
    std::string backend;  // the backend that set it (or that was tried)
    std::string reason;   // why nothing could be set; empty when applied
};

// Sets the picture file as the wallpaper for the user, permanently, through the backend chosen
// from the running session, and makes the desktop show it even when the path is unchanged.
WallpaperResult SetDesktopWallpaper(const std::string& filePath);

}  // namespace platform
