// Xvfb for the tray tests.
#include "tray_session.h"

#include "platform/desktop/wallpaper.h"
#include "platform/system/settings_store.h"

#include <cstdlib>
#include <filesystem>

// Asks for one 800x600 screen at 24-bit depth; when Xvfb did not start, DISPLAY and
// QT_QPA_PLATFORM keep their values.
XServer::XServer() : server_("800x600x24") {
    if (!display().empty()) {
        setenv("DISPLAY", display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

void PrepareTrayTestHome(const std::string& home) {
    const std::string packs = home + "packs/";
    std::filesystem::create_directories(packs);
    // overwrite_existing lets a home that already holds Sampler.zip be prepared again.
    std::filesystem::copy_file(TINTWALL_SAMPLER_PACK, packs + "Sampler.zip",
                               std::filesystem::copy_options::overwrite_existing);
    setenv("TINTWALL_PACK_FOLDER", packs.c_str(), 1);
    platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath());
    // "true" exits at once with success, so every wallpaper change succeeds.
    platform::SetWallpaperCommand("true");
}
