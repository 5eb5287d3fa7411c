/*
 * Checks that the data folder and the pack folder follow HOME, XDG_DATA_HOME and
 * TINTWALL_PACK_FOLDER, each ending in a slash. SpecialFolder must give the same two paths for
 * CSIDL_APPDATA and PROGRAM_FOLDER, and an empty string for other identifiers.
 */
#include "platform/system/folders.h"
#include "platform/system/xdg_folders.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

TEST(Folders, FollowTheXdgVariablesAndThePackFolderVariable) {
    TempHome home;
    struct Case {
        const char* name;
        std::optional<std::string> home, dataHome, packFolder;
        std::string data, packs;
    };
    // Without a usable HOME the password database's home folder counts, never a relative path
    // and never the executable's folder.
    const std::string account = std::string(getpwuid(getuid())->pw_dir) + "/";
    const std::string accountData = account + ".local/share/Quillmar/Tintwall/";
    const Case cases[] = {
        {"defaults from HOME", "/home/ann", std::nullopt, std::nullopt,
         "/home/ann/.local/share/Quillmar/Tintwall/",
         "/home/ann/.local/share/Quillmar/Tintwall/Packs/"},
        {"XDG_DATA_HOME with a trailing slash", "/home/ann", "/data/", std::nullopt,
         "/data/Quillmar/Tintwall/", "/data/Quillmar/Tintwall/Packs/"},
        {"a relative XDG_DATA_HOME is ignored", "/home/ann", "rel/data", std::nullopt,
         "/home/ann/.local/share/Quillmar/Tintwall/",
         "/home/ann/.local/share/Quillmar/Tintwall/Packs/"},
        {"pack folder chosen", "/home/ann", std::nullopt, "/media/packs",
         "/home/ann/.local/share/Quillmar/Tintwall/", "/media/packs/"},
        {"an empty pack folder variable counts as unset", "/home/ann", std::nullopt, "",
         "/home/ann/.local/share/Quillmar/Tintwall/",
         "/home/ann/.local/share/Quillmar/Tintwall/Packs/"},
        {"HOME unset", std::nullopt, std::nullopt, std::nullopt, accountData,
         accountData + "Packs/"},
        {"HOME relative", "planted", std::nullopt, std::nullopt, accountData,
         accountData + "Packs/"},
        {"root folder as home", "/", std::nullopt, std::nullopt, "/.local/share/Quillmar/Tintwall/",
         "/.local/share/Quillmar/Tintwall/Packs/"},
    };
    // All three variables are set in every case, with nullopt unsetting one, so no case inherits a
    // value from the case before it.
    for (const Case& c : cases) {
        home.setEnv("HOME", c.home);
        home.setEnv("XDG_DATA_HOME", c.dataHome);
        home.setEnv("TINTWALL_PACK_FOLDER", c.packFolder);
        EXPECT_EQ(DataFolder(), c.data) << c.name;
        EXPECT_EQ(ProgramFolder(), c.packs) << c.name;
        EXPECT_EQ(SpecialFolder(CSIDL_APPDATA), c.data) << c.name;
        EXPECT_EQ(SpecialFolder(PROGRAM_FOLDER), c.packs) << c.name;
    }
    // Neither CSIDL_WINDOWS nor the arbitrary 12345 is mapped, so both give an empty string.
    EXPECT_EQ(SpecialFolder(CSIDL_WINDOWS), "");
    EXPECT_EQ(SpecialFolder(12345), "");
}

TEST(Folders, ARelativePackFolderBecomesAbsolute) {
    TempHome home;
    home.setEnv("TINTWALL_PACK_FOLDER", "packs");
    const std::string folder = ProgramFolder();
    // Only the leading slash and the trailing "/packs/" are checked, since the absolute prefix
    // depends on where the test runs.
    EXPECT_EQ(folder.front(), '/');
    EXPECT_TRUE(folder.ends_with("/packs/")) << folder;
}

}  // namespace
