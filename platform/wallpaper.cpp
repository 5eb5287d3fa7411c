// Wallpaper setting. No desktop backend is built yet: nothing can be set.
#include "wallpaper.h"

namespace platform {

WallpaperResult SetDesktopWallpaper(const std::string&) {
    return WallpaperResult{false, "", "no desktop backend is built yet"};
}

}  // namespace platform
