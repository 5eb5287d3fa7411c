// The user's own wallpaper command, kept in the settings store.
#pragma once

#include <string>

namespace platform::desktop {

// The key and value that hold it: a program and its arguments, "%f" standing for the file.
inline constexpr const char* kDesktopSettingsKey = "\\Software\\Quillmar\\Tintwall\\Desktop";
inline constexpr const char* kWallpaperCommandValue = "WallpaperCommand";

// The command; empty when none is set (or the value is not a string).
std::string WallpaperCommand();

}  // namespace platform::desktop
