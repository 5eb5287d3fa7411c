// A private home with its own settings file and pack folder, and the pack fixtures.
#pragma once

#include "app/foundation/product.h"
#include "packs/pack.h"
#include "packs/pack_registry.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

class PackFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Product.Fill();
        platform::UseProcessSettingsFile(home.configHome() + "Quillmar/Tintwall.reg");
        std::filesystem::create_directories(packFolder);
    }

    // A fixture made by tests/data/packs/make-packs.sh.
    static std::string Fixture(const std::string& name) { return TestDataPath("packs/" + name); }

    // Copies a fixture into the pack folder under `asName` and returns its path.
    std::string Install(const std::string& fixture, const std::string& asName) {
        const std::string target = packFolder + asName;
        std::filesystem::copy_file(Fixture(fixture), target,
                                   std::filesystem::copy_options::overwrite_existing);
        return target;
    }

    static std::optional<std::int32_t> StoredNo(const std::string& archivePath) {
        return ReadStoredPictureNo(archivePath);
    }

    TempHome home;
    const std::string packFolder = home.path() + "Packs/";
};
