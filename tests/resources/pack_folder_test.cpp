#include "platform/system/pack_folder.h"
#include "resources/bundled_packs.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(PackFolder, ANewFolderIsSeededOnceWithTheBundledPack) {
    TempHome home;
    const auto packs = BundledPacks();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0], ":/packs/Tintwall Sampler.zip");

    const std::string folder = home.path() + "share/Packs/";
    ASSERT_TRUE(platform::PreparePackFolder(folder, packs));
    const std::string pack = folder + "Tintwall Sampler.zip";
    const std::string bytes = ReadWholeFile(pack);
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_EQ(bytes, ReadWholeFile(std::string(TINTWALL_SOURCE_DIR) +
                                   "/resources/packs/Tintwall Sampler.zip"));

    std::filesystem::remove(pack);
    ASSERT_TRUE(platform::PreparePackFolder(folder, packs));
    EXPECT_FALSE(FileExists(pack)) << "a pack the user removed does not come back";
}

}  // namespace
