// The program as a user starts it, as a process: help, version, a start-up error, and the
// exposition it composes without a display.
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The program as started from a terminal or cron without a display: no X or Wayland display,
// no runtime folder, no platform chosen for Qt.
ToolRun RunProgram(std::vector<std::string> arguments, long long fileSizeLimit = 0) {
    arguments.insert(arguments.begin(), TINTWALL);
    ToolOptions options = WithEnvironment({{"DISPLAY", std::nullopt},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"XDG_RUNTIME_DIR", std::nullopt},
                                           {"QT_QPA_PLATFORM", std::nullopt}});
    options.fileSizeLimit = fileSizeLimit;
    return RunTool(arguments, options);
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
    const ToolRun help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tintwall"), std::string::npos) << help.out;
    const ToolRun version = RunProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Tintwall 2.00\n");
    EXPECT_FALSE(FileExists(exposition()));
}

TEST_F(ProgramTest, WithoutADisplayComposesFromTheSeededPacksAndSaysWhere) {
    const ToolRun run = RunProgram({});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Exposition written to " + exposition()), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1920 x 1080"), std::string::npos) << "says which size: " << run.out;
    EXPECT_EQ(run.err.find("XDG_RUNTIME_DIR"), std::string::npos) << run.err;
    EXPECT_TRUE(FileExists(exposition()));
    EXPECT_TRUE(FileExists(home.path() + "packs/Tintwall Sampler.zip")) << "seeded first";
}

// Past a file-size limit the writes fail and are reported; the process is not killed and no
// part of a file takes the place of the exposition.
TEST_F(ProgramTest, WithoutADisplayAFileSizeLimitIsAReportedError) {
    const ToolRun run = RunProgram({}, 64 * 1024);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("tintwall.bmp"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(exposition()));
}

// Nineteen packs whose one picture is a damaged JPEG: a run tries picture after picture until
// one can be read, and with none composes the exposition without one and says why.
TEST_F(ProgramTest, WithoutADisplayAPictureThatCannotBeDecodedGivesWayToAnother) {
    const std::string packs = home.path() + "packs/";
    std::filesystem::create_directories(packs);
    for (int i = 10; i < 29; ++i) {
        std::filesystem::copy_file(TestDataPath("packs/damaged-picture.zip"),
                                   packs + "damaged-" + std::to_string(i) + ".zip");
    }
    const ToolRun none = RunProgram({});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_NE(none.out.find("Problem: "), std::string::npos) << none.out;
    EXPECT_TRUE(FileExists(exposition()));

    std::filesystem::copy_file(TestDataPath("packs/one-picture.zip"), packs + "one.zip");
    const ToolRun run = RunProgram({});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("from the pack \"One Picture\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Problem: "), std::string::npos) << run.out;
}

TEST_F(ProgramTest, ASettingsValueOfTheWrongTypeIsAStartUpErrorNamingIt) {
    std::filesystem::create_directories(home.configHome() + "Quillmar");
    WriteWholeFile(home.configHome() + "Quillmar/Tintwall.reg",
                   "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmar\\Tintwall\\Options]\n"
                   "\"AutoChangeInterval\"=\"daily\"\n");
    const ToolRun run = RunProgram({});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("AutoChangeInterval"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(exposition()));
}

}  // namespace
