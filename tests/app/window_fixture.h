// A main window in a private home for offscreen widget tests: the real options store, a pack
// folder of the test's own and a wallpaper "setter" that always succeeds, so that no desktop
// is needed.
#pragma once

#include "agent/agent_clock.h"
#include "app/foundation/product.h"
#include "main_window.h"
#include "platform/desktop/wallpaper.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"
#include "user_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The test program's one application object, made on first use.
inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "tintwall_window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

template <typename Dialogs, typename Clock>
class WindowFixture : public ::testing::Test {
  protected:
    // The pack archives copied into the pack folder: (source file, name there).
    using PackCopies = std::vector<std::pair<std::string, std::string>>;

    explicit WindowFixture(PackCopies packs = {}) : packs_(std::move(packs)) {}

    void SetUp() override {
        TestApplication();
        Product.Fill();
        platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath());
        const std::string folder = home.path() + "packs/";
        std::filesystem::create_directories(folder);
        for (const auto& [source, name] : packs_) {
            std::filesystem::copy_file(source, folder + name);
        }
        home.setEnv("TINTWALL_PACK_FOLDER", folder);
        platform::SetWallpaperCommand("true");
    }
    void TearDown() override {
        window.reset();
        platform::UseProcessSettingsFile(home.path() + "unused.reg");
    }

    TTWMF& open(StartupSwitches switches = {}) {
        window = std::make_unique<TTWMF>(switches, clock, dialogs);
        return *window;
    }

    TempHome home;
    Clock clock;
    Dialogs dialogs;
    std::unique_ptr<TTWMF> window;

  private:
    PackCopies packs_;
};
