// Xvfb for the tray tests.
#include "tray_session.h"

#include "platform/desktop/wallpaper.h"
#include "platform/system/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

XServer::XServer() {
    const std::string program = FindProgram("Xvfb");
    if (program.empty()) {
        return;
    }
    int displayPipe[2];
    if (pipe2(displayPipe, O_CLOEXEC) != 0) {
        return;
    }
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{program, "-displayfd", std::to_string(displayPipe[1]), "-screen",
                                 "0", "800x600x24", "-nolisten", "tcp"},
        std::map<std::string, std::string>{}, displayPipe[1]);
    close(displayPipe[1]);
    const std::string number = ReadLineFrom(displayPipe[0], std::chrono::seconds(15));
    close(displayPipe[0]);
    if (number.empty()) {
        return;
    }
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

void PrepareTrayTestHome(const std::string& home) {
    const std::string packs = home + "packs/";
    std::filesystem::create_directories(packs);
    std::filesystem::copy_file(TINTWALL_SAMPLER_PACK, packs + "Sampler.zip",
                               std::filesystem::copy_options::overwrite_existing);
    setenv("TINTWALL_PACK_FOLDER", packs.c_str(), 1);
    platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath());
    platform::SetWallpaperCommand("true");
}
