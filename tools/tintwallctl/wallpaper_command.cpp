// `tintwallctl wallpaper FILE`: makes any picture file the desktop wallpaper through the same
// backends the program uses, and tells which one it used. `--command` shows, sets or (with an
// empty text) removes the user's own wallpaper command.
#include "command.h"

#include "platform/desktop/wallpaper.h"

#include <cstdio>
#include <exception>

namespace tintwallctl {
namespace {

int SetWallpaper(const std::string& file) {
    // Any picture, of any size: where the desktop scales it, it fills each monitor.
    const platform::WallpaperResult result = platform::SetZoomedWallpaper(file);
    const char* backend = result.backend.empty() ? "none" : result.backend.c_str();
    if (!result.applied) {
        std::fprintf(stderr, "tintwallctl: wallpaper not set (backend %s): %s\n", backend,
                     result.reason.c_str());
        return 1;
    }
    std::printf("wallpaper set through %s\n", backend);
    return 0;
}

int ShowOrSetCommand(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2) {
        try {
            platform::SetWallpaperCommand(arguments[1]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tintwallctl: %s\n", error.what());
            return 1;
        }
    }
    const std::string command = platform::WallpaperCommand();
    std::printf("%s\n", command.empty()
                            ? "(no wallpaper command: the desktop's own backend is used)"
                            : command.c_str());
    return 0;
}

int Wallpaper(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments.front() == "--command" && arguments.size() <= 2) {
        return ShowOrSetCommand(arguments);
    }
    if (arguments.size() != 1 || arguments.front() == "--command") {
        std::fprintf(stderr,
                     "usage: tintwallctl wallpaper FILE | --command ['PROGRAM ARGUMENTS %%f']\n");
        return 2;
    }
    return SetWallpaper(arguments.front());
}

const CommandEntry entry("wallpaper", "FILE | --command ['PROGRAM ARGUMENTS %f']", Wallpaper);

}  // namespace
}  // namespace tintwallctl
