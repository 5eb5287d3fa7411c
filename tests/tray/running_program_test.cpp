// The real program under Xvfb, driven as a user's terminal would: every remote request through
// tintwallctl, a second start handing over, and a signal in the middle of a refresh; and driven
// as a hostile one would: clients that leave during their request, a storm of quit signals, a
// quit whose settings cannot be saved, and a socket removed under a stopped program.
#include "child_process.h"
#include "platform/desktop/wallpaper.h"
#include "platform/instance/program_socket.h"
#include "platform/system/private_folder.h"
#include "temp_home.h"
#include "tool_run.h"
#include "tray_session.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>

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

// A private home with the bundled pack and an X server of its own, no tray host on it.
class RunningProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (server_.display().empty()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        home.setEnv("XDG_RUNTIME_DIR", std::nullopt);
        PrepareTrayTestHome(home.path());
    }

    XServer server_;
    TempHome home;
};

TEST_F(RunningProgram, AnswersEveryRequestHandsOverAndSavesOnASignal) {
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

// The program started hidden in a private home of its own, once it answers requests.
class HostileClients : public RunningProgram {
  protected:
    void SetUp() override {
        RunningProgram::SetUp();
        if (IsSkipped()) {
            return;
        }
        program = std::make_unique<ChildProcess>(std::vector<std::string>{TINTWALL, "/startup"});
        ASSERT_TRUE(WaitUntil([] { return Ctl("show").status == 0; }, std::chrono::seconds(20)));
    }
    bool ended() {
        return WaitUntil([&] { return !program->running(); }, std::chrono::seconds(20));
    }
    std::string settingsFile() const { return home.configHome() + "Quillmar/Tintwall.reg"; }

    std::unique_ptr<ChildProcess> program;
};

// A composing request lets events run while it works; its client leaves meanwhile: at once after
// sending, or tintwallctl interrupted with Ctrl-C while the program composes. The program lives
// on, answers the next request and ends normally.
TEST_F(HostileClients, AClientThatLeavesDuringItsRequestDoesNotEndTheProgram) {
    const std::string socket = platform::RuntimeFolder() + platform::kSocketName;
    for (const char* request : {"refresh", "random", "next", "back"}) {
        {
            platform::ProgramConnection leaver(socket);
            ASSERT_TRUE(leaver.sendLine(
                request, std::chrono::steady_clock::now() + std::chrono::seconds(5)));
        }
        // Answered once the left request is done (or dropped), and the program still runs.
        EXPECT_TRUE(WaitUntil([&] { return Ctl(request).out == "ok\n"; })) << request;
        ChildProcess interrupted({TINTWALLCTL, request});
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        kill(interrupted.pid(), SIGINT);
        ASSERT_TRUE(WaitUntil([&] { return !interrupted.running(); }));
    }
    // The interrupted client's request may still be running: the program answers once it is done.
    EXPECT_TRUE(WaitUntil([&] { return Ctl("next").out == "ok\n"; }));
    EXPECT_EQ(Ctl("quit").status, 0);
    ASSERT_TRUE(ended());
    EXPECT_EQ(program->exitCode(), 0);
}

// Quit signals one after another while the program ends: the first is the exit, the others
// neither kill it before it has saved nor make it save twice.
TEST_F(HostileClients, FurtherQuitSignalsDuringTheShutdownDoNotCutItShort) {
    std::filesystem::remove(settingsFile());
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (program->running() && std::chrono::steady_clock::now() < stop) {
        kill(program->pid(), SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(program->exitCode(), 0) << "ended by a signal";
    EXPECT_TRUE(FileExists(settingsFile())) << "saved on the way out";
}

// The settings file turned into a folder: "quit" says that they could not be saved, and the
// program ends all the same, held by no message box.
TEST_F(HostileClients, AQuitWhoseSettingsCannotBeSavedSaysSoAndStillEnds) {
    std::filesystem::remove(settingsFile());
    std::filesystem::create_directories(settingsFile());
    const ToolRun quit = Ctl("quit");
    EXPECT_EQ(quit.status, 1);
    EXPECT_NE(quit.err.find("its settings could not be saved"), std::string::npos) << quit.err;
    EXPECT_TRUE(ended()) << "a box holds the end";
}

// A socket removed while the program cannot make it anew (it is stopped): a second start says
// in words that it cannot reach the program; woken again, the program listens again.
TEST_F(HostileClients, ASecondStartThatCannotReachTheProgramSaysSo) {
    ASSERT_EQ(kill(program->pid(), SIGSTOP), 0);
    std::filesystem::remove(platform::RuntimeFolder() + platform::kSocketName);
    const ToolRun second = RunTool({TINTWALL});
    kill(program->pid(), SIGCONT);
    EXPECT_EQ(second.status, 255);
    EXPECT_NE(second.err.find("Tintwall is already running but"), std::string::npos) << second.err;
    EXPECT_TRUE(WaitUntil([] { return Ctl("show").status == 0; }));
}

// Without a tray host (no StatusNotifierItem watcher, no XEmbed tray on the screen) the program
// says once, in words, that no icon is shown and what goes on; Qt's own warning about the tray
// window is not passed on.
TEST_F(RunningProgram, WithoutANotificationAreaSaysSoOnce) {
    const std::string errors = home.path() + "errors";
    ChildProcess program({"/bin/sh", "-c", "exec \"$0\" /startup 2>\"$1\"", TINTWALL, errors});
    ASSERT_TRUE(WaitUntil([] { return Ctl("show").status == 0; }, std::chrono::seconds(20)));
    EXPECT_EQ(Ctl("quit").status, 0);
    ASSERT_TRUE(WaitUntil([&] { return !program.running(); }, std::chrono::seconds(20)));
    const std::string text = ReadWholeFile(errors);
    const std::string notice = "no notification area is available";
    const std::size_t first = text.find(notice);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(notice, first + 1), std::string::npos) << "said once: " << text;
    EXPECT_EQ(text.find("systemTrayWindowChanged"), std::string::npos) << text;
}

}  // namespace
