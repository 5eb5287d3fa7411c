// The program as a user starts it, as a process: help, version, a start-up error, and the
// exposition it composes without a display.
#include "temp_home.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

ProgramRun RunProgram(const std::string& arguments) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TINTWALL) + "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home.setEnv("TINTWALL_PACK_FOLDER", home.path() + "packs/");
        home.setEnv("XDG_CURRENT_DESKTOP", std::nullopt);
    }
    std::string exposition() const { return home.dataHome() + "Quillmar/Tintwall/tintwall.bmp"; }
    TempHome home;
};

TEST_F(ProgramTest, HelpAndVersionPrintAndChangeNothing) {
    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: tintwall"), std::string::npos) << help.output;
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Tintwall 2.00\n");
    EXPECT_FALSE(FileExists(exposition()));
}

TEST_F(ProgramTest, WithoutADisplayComposesFromTheSeededPacksAndSaysWhere) {
    const ProgramRun run = RunProgram("");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Exposition written to " + exposition()), std::string::npos)
        << run.output;
    EXPECT_TRUE(FileExists(exposition()));
    EXPECT_TRUE(FileExists(home.path() + "packs/Tintwall Sampler.zip")) << "seeded first";
}

TEST_F(ProgramTest, ASettingsValueOfTheWrongTypeIsAStartUpErrorNamingIt) {
    std::filesystem::create_directories(home.configHome() + "Quillmar");
    WriteWholeFile(home.configHome() + "Quillmar/Tintwall.reg",
                   "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmar\\Tintwall\\Options]\n"
                   "\"AutoChangeInterval\"=\"daily\"\n");
    const ProgramRun run = RunProgram("");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("AutoChangeInterval"), std::string::npos) << run.output;
    EXPECT_FALSE(FileExists(exposition()));
}

}  // namespace
