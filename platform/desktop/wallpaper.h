// Making a picture file the desktop wallpaper of the running desktop session.
#pragma once

#include <string>

namespace platform {

struct WallpaperResult {
    bool applied = false;
    std::string backend;  // the backend that set it (or that was tried)
    std::string reason;   // why nothing could be set; empty when applied
    // True when this failure is new and should be shown to the user now; false when applied or
    // when the same failure was already returned since the last success, so that an automatic
    // change that keeps failing the same way tells the user only once.
    bool reportNow = false;
};

// Sets the picture file as the wallpaper for the user, permanently, through the backend chosen
// from the running session, and makes the desktop show it even when the path is unchanged.
WallpaperResult SetDesktopWallpaper(const std::string& filePath);

// The user's own wallpaper command, used instead of the session's backend when set: a program
// and its arguments split as a shell splits words (quotes, backslash; nothing is expanded),
// "%f" standing for the file (the file is added last when no argument holds it). Empty when
// none is set.
std::string WallpaperCommand();
// Sets the command; an empty text removes it.
void SetWallpaperCommand(const std::string& command);

}  // namespace platform
