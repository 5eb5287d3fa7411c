// `tintwallctl wallpaper FILE`: makes any picture file the desktop wallpaper through the same
// backends the program uses, and tells which one it used.
#include "command.h"

#include "wallpaper.h"

#include <cstdio>

namespace tintwallctl {
namespace {

int SetWallpaper(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: tintwallctl wallpaper FILE\n");
        return 2;
    }
    const platform::WallpaperResult result = platform::SetDesktopWallpaper(arguments.front());
    const char* backend = result.backend.empty() ? "none" : result.backend.c_str();
    if (!result.applied) {
        std::fprintf(stderr, "tintwallctl: wallpaper not set (backend %s): %s\n", backend,
                     result.reason.c_str());
        return 1;
    }
    std::printf("wallpaper set through %s\n", backend);
    return 0;
}

const CommandEntry entry("wallpaper", "FILE", SetWallpaper);

}  // namespace
}  // namespace tintwallctl
