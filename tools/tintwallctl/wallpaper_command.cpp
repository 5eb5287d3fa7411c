// `tintwallctl wallpaper FILE`: makes any picture file the desktop wallpaper through the same
// backends the program uses, and tells which one it used. `--command` shows, sets or (with an
// empty text) removes the user's own wallpaper command.
#include "command.h"
#include "language.h"

#include "platform/desktop/wallpaper.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>
#include <exception>

namespace tintwallctl {
namespace {

int SetWallpaper(const std::string& file) {
    // The desktops' services are reached through the session bus, which wants an application.
    static int argc = 1;
    static char name[] = "tintwallctl";
    static char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    SpeakInApplication();
    // Any picture, of any size: where the desktop scales it, it fills each monitor.
    const platform::WallpaperResult result = platform::SetZoomedWallpaper(file);
    const char* backend = result.backend.empty() ? "none" : result.backend.c_str();
    if (!result.applied) {
        std::fprintf(
            stderr, "%s\n",
            Say(QT_TRANSLATE_NOOP("tintwallctl", "tintwallctl: wallpaper not set (backend %1): %2"),
                {backend, result.reason})
                .c_str());
        return 1;
    }
    std::printf(
        "%s\n",
        Say(QT_TRANSLATE_NOOP("tintwallctl", "wallpaper set through %1"), {backend}).c_str());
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
                            ? Say(QT_TRANSLATE_NOOP(
                                      "tintwallctl",
                                      "(no wallpaper command: the desktop's own backend is used)"))
                                  .c_str()
                            : command.c_str());
    return 0;
}

int Wallpaper(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments.front() == "--command" && arguments.size() <= 2) {
        return ShowOrSetCommand(arguments);
    }
    if (arguments.size() != 1 || arguments.front() == "--command") {
        std::fprintf(stderr, "%s\n",
                     Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: %1"),
                         {"tintwallctl wallpaper FILE | --command ['PROGRAM ARGUMENTS %f']"})
                         .c_str());
        return 2;
    }
    return SetWallpaper(arguments.front());
}

const CommandEntry entry("wallpaper", "FILE | --command ['PROGRAM ARGUMENTS %f']", Wallpaper);

}  // namespace
}  // namespace tintwallctl
