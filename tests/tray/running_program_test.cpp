// The real program under Xvfb, driven as a user's terminal would: every remote request through
// tintwallctl, a second start handing over, and a signal in the middle of a refresh.
#include "child_process.h"
#include "platform/desktop/wallpaper.h"
#include "temp_home.h"
#include "tool_run.h"
#include "tray_session.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

ToolRun Ctl(const std::string& request) {
    return RunTool({TINTWALLCTL, request});
}

// The count of changes the program stored, or -1 when the settings hold none yet.
int StoredChanges(const TempHome& home) {
    const std::string text = ReadWholeFile(home.configHome() + "Quillmar/Tintwall.reg");
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("\"DesktopsChanged\"=dword:([0-9a-f]{8})"))) {
        return -1;
    }
    return std::stoi(match[1].str(), nullptr, 16);
}

TEST(RunningProgram, AnswersEveryRequestHandsOverAndSavesOnASignal) {
    XServer server;
    if (server.display().empty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    TempHome home;
    home.setEnv("XDG_RUNTIME_DIR", std::nullopt);
    PrepareTrayTestHome(home.path());
    ChildProcess program({TINTWALL, "/startup"});
    ASSERT_TRUE(WaitUntil([] { return Ctl("show").status == 0; }, std::chrono::seconds(20)));
    const int before = StoredChanges(home);

    for (const char* request : {"refresh", "random", "next", "back"}) {
        const ToolRun run = Ctl(request);
        EXPECT_EQ(run.status, 0) << request << ": " << run.err;
        EXPECT_EQ(run.out, "ok\n") << request;
    }
    EXPECT_EQ(StoredChanges(home), before + 4);

    // A second start hands over and leaves without a window of its own.
    EXPECT_EQ(RunTool({TINTWALL}).status, 255);
    EXPECT_TRUE(program.running());

    // SIGTERM while a refresh runs (its wallpaper setter takes two seconds, and the exposition
    // file is written just before the setter starts): the refresh finishes, is counted and
    // saved, then the program ends normally.
    platform::SetWallpaperCommand("sh -c 'sleep 2'");
    const std::string exposition = home.dataHome() + "Quillmar/Tintwall/tintwall.bmp";
    const auto written = std::filesystem::last_write_time(exposition);
    ChildProcess refresh({TINTWALLCTL, "refresh"});
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::last_write_time(exposition) != written; }));
    ASSERT_EQ(kill(program.pid(), SIGTERM), 0);
    ASSERT_TRUE(WaitUntil([&] { return !program.running(); }, std::chrono::seconds(30)));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(StoredChanges(home), before + 5);

    const ToolRun gone = Ctl("next");
    EXPECT_EQ(gone.status, 1);
    EXPECT_EQ(gone.err, "Tintwall is not running.\n");
}

}  // namespace
