#include "platform/system/autostart.h"
#include "platform/system/xdg_folders.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

// The value of the entry's `key`; empty when it has none.
std::string Line(const std::string& entry, const std::string& key) {
    const std::string opening = "\n" + key + "=";
    const size_t start = entry.find(opening);
    if (start == std::string::npos) {
        return {};
    }
    const size_t value = start + opening.size();
    return entry.substr(value, entry.find('\n', value) - value);
}

TEST(Autostart, EntryQuotesThePathAndCanBeRemoved) {
    TempHome home;
    const std::string path = platform::AutostartFilePath("Tintwall");
    EXPECT_EQ(path, home.configHome() + "autostart/tintwall.desktop");

    // The executable, its Exec line and its TryExec value (a plain string: no quotes, no field
    // codes, backslashes escaped).
    const struct {
        std::string executable;
        std::string exec;
        std::string tryExec;
    } cases[] = {
        {"/usr/bin/tintwall", "\"/usr/bin/tintwall\" /startup", "/usr/bin/tintwall"},
        {"/opt/My Apps/tintwall", "\"/opt/My Apps/tintwall\" /startup", "/opt/My Apps/tintwall"},
        {"/opt/a\"b$c`d\\e/100%/tw", "\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/100%%/tw\" /startup",
         "/opt/a\"b$c`d\\\\e/100%/tw"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::WriteAutostartEntry("Tintwall", c.executable, "/startup"));
        const std::string entry = ReadWholeFile(path);
        EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n")) << entry;
        EXPECT_EQ(Line(entry, "Type"), "Application");
        EXPECT_EQ(Line(entry, "Exec"), c.exec);
        EXPECT_EQ(Line(entry, "TryExec"), c.tryExec);
        EXPECT_EQ(Line(entry, "Icon"), "net.quillmar.Tintwall");
    }
    EXPECT_TRUE(platform::RemoveAutostartEntry("Tintwall"));
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(platform::RemoveAutostartEntry("Tintwall")) << "a missing entry is not an error";
}

// The entry is written at every start: one that already says the same is not replaced (a
// replacement is a new file), one that differs or is broken is.
TEST(Autostart, AnEntryThatAlreadySaysTheSameIsLeftAsItIs) {
    TempHome home;
    const std::string path = platform::AutostartFilePath("Tintwall");
    const auto fileNumber = [&path] {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    ASSERT_TRUE(platform::WriteAutostartEntry("Tintwall", "/usr/bin/tintwall", "/startup"));
    const std::string written = ReadWholeFile(path);
    const auto first = fileNumber();
    ASSERT_TRUE(platform::WriteAutostartEntry("Tintwall", "/usr/bin/tintwall", "/startup"));
    EXPECT_EQ(first, fileNumber()) << "the same entry is not written again";

    ASSERT_TRUE(platform::WriteAutostartEntry("Tintwall", "/opt/tintwall", "/startup"));
    EXPECT_EQ(Line(ReadWholeFile(path), "Exec"), "\"/opt/tintwall\" /startup");
    for (const std::string& broken : {written.substr(0, written.size() - 1), written + "x"}) {
        WriteWholeFile(path, broken);
        ASSERT_TRUE(platform::WriteAutostartEntry("Tintwall", "/usr/bin/tintwall", "/startup"));
        EXPECT_EQ(written, ReadWholeFile(path)) << "a cut or lengthened entry is written anew";
    }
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
