// The running desktop manager's profile, read from a process table laid out as the system's.
#include "platform/desktop/lxqt_profile.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(LxqtProfile, TheDesktopsProcessNamesTheProfile) {
    TempHome home;
    const std::string program = home.path() + "bin/pcmanfm-qt";
    WriteWholeFile(program, "");
    const std::string other = home.path() + "bin/other";
    WriteWholeFile(other, "");
    const std::string processes = home.path() + "proc/";
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string executable;
        std::string commandLine;  // arguments, each ended by a NUL as the system gives them
        std::string profile;
    } cases[] = {
        {"profile in one argument", program, "pcmanfm-qt\0--desktop\0--profile=lxqt\0"s, "lxqt"},
        {"profile in two", program, "pcmanfm-qt\0-p\0mine\0--desktop\0"s, "mine"},
        // "-d" is the daemon mode, not the desktop.
        {"daemon", program, "pcmanfm-qt\0-d\0--profile=lxqt\0"s, ""},
        {"no profile", program, "pcmanfm-qt\0--desktop\0"s, "default"},
        // A window of the file manager does not run the desktop.
        {"not the desktop", program, "pcmanfm-qt\0--profile=lxqt\0"s, ""},
        {"another program", other, "pcmanfm-qt\0--desktop\0--profile=lxqt\0"s, ""},
        {"a profile that is no folder name", program, "pcmanfm-qt\0--desktop\0-p\0..\0"s, ""},
        {"a profile with a path", program, "pcmanfm-qt\0--desktop\0--profile=a/b\0"s, ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(processes);
        std::filesystem::create_directories(processes + "self");
        WriteWholeFile(processes + "4711/cmdline", c.commandLine);
        std::filesystem::create_symlink(c.executable, processes + "4711/exe");
        EXPECT_EQ(c.profile, platform::desktop::RunningDesktopProfile(program, processes))
            << c.name;
    }
    EXPECT_EQ("", platform::desktop::RunningDesktopProfile(program, home.path() + "none/"));
}

}  // namespace
