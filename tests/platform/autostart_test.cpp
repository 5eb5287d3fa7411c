#include "platform/system/autostart.h"
#include "platform/system/xdg_folders.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string ExecLine(const std::string& entry) {
    const size_t start = entry.find("\nExec=");
    if (start == std::string::npos) {
        return {};
    }
    return entry.substr(start + 6, entry.find('\n', start + 1) - start - 6);
}

TEST(Autostart, EntryQuotesThePathAndCanBeRemoved) {
    TempHome home;
    const std::string path = platform::AutostartFilePath("Tintwall");
    EXPECT_EQ(path, home.configHome() + "autostart/tintwall.desktop");

    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/tintwall", "\"/usr/bin/tintwall\" /startup"},
        {"/opt/My Apps/tintwall", "\"/opt/My Apps/tintwall\" /startup"},
        {"/opt/a\"b$c`d\\e/100%/tw", "\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/100%%/tw\" /startup"},
    };
    for (const auto& [executable, exec] : cases) {
        ASSERT_TRUE(platform::WriteAutostartEntry("Tintwall", executable, "/startup"));
        const std::string entry = ReadWholeFile(path);
        EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n")) << entry;
        EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
        EXPECT_EQ(ExecLine(entry), exec);
        EXPECT_NE(entry.find("\nIcon=net.quillmar.Tintwall\n"), std::string::npos)
            << "the installed icon's name";
    }
    EXPECT_TRUE(platform::RemoveAutostartEntry("Tintwall"));
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(platform::RemoveAutostartEntry("Tintwall")) << "a missing entry is not an error";
}

// After an upgrade replaced the running program, the system names it "... (deleted)"; the entry
// names the installed program instead, and nothing when none is installed any more.
TEST(Autostart, AReplacedExecutableIsNamedByItsInstalledPath) {
    TempHome home;
    const std::string installed = home.path() + "tintwall";
    WriteWholeFile(installed, "new version");
    EXPECT_EQ(platform::InstalledExecutablePath(installed + " (deleted)"), installed);
    EXPECT_EQ(platform::InstalledExecutablePath(installed), installed);
    EXPECT_EQ(platform::InstalledExecutablePath(home.path() + "gone (deleted)"), "");
    EXPECT_FALSE(platform::WriteAutostartEntry("Tintwall", "", "/startup"));
    EXPECT_FALSE(FileExists(platform::AutostartFilePath("Tintwall")));
}

TEST(Autostart, AProgramInABuildFolderIsToldApartFromAnInstalledOne) {
    TempHome home;
    WriteWholeFile(home.path() + "CMakeCache.txt", "");
    std::filesystem::create_directories(home.path() + "app");
    std::filesystem::create_directories(home.path() + "usr/bin");
    EXPECT_TRUE(platform::IsInBuildFolder(home.path() + "app/tintwall"));
    EXPECT_TRUE(platform::IsInBuildFolder(home.path() + "tintwall"));
    EXPECT_FALSE(platform::IsInBuildFolder(home.path() + "usr/bin/tintwall"));
}

}  // namespace
