// Where the user's own wallpaper command is kept in the settings store.
#pragma once

namespace platform::desktop {

// A program and its arguments, "%f" standing for the file.
inline constexpr const char* kDesktopSettingsKey = "\\Software\\Quillmar\\Tintwall\\Desktop";
inline constexpr const char* kWallpaperCommandValue = "WallpaperCommand";

}  // namespace platform::desktop
