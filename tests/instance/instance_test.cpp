// One running program per user, between real processes: hand-off, simultaneous starts, a stale
// socket, a hung program, a foreign peer, tintwallctl's requests and the quit signals, floods of
// clients and a socket removed under the program.
#include "child_process.h"
#include "platform/instance/program_socket.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>

namespace {

// The user id given to files and processes that must belong to someone other than the test's own
// user.
constexpr uid_t kNobody = 65534;
// Bounds that only keep a broken build from hanging the test; nothing is timed against them.
constexpr auto kGenerous = std::chrono::seconds(20);

// Splits the log into its lines without their line breaks, so Count and the whole-log checks
// compare exact lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

class InstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test points the runtime folder into its own TempHome, so the hosts' socket is
        // folder_ + "socket" and starts from other tests never meet.
        home_.setEnv("XDG_RUNTIME_DIR", runtime_);
        std::filesystem::create_directories(runtime_);
        // Both variables are unset so that a token in the test runner's own environment cannot
        // turn a plain "show" into "show TOKEN".
        for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
            home_.setEnv(variable, std::nullopt);
        }
    }

    // Starting a host does not wait; the host may lose the claim and exit at once.
    std::unique_ptr<ChildProcess> StartHost(const std::map<std::string, std::string>& env = {}) {
        return std::make_unique<ChildProcess>(std::vector<std::string>{INSTANCE_HOST, log_}, env);
    }

    // A host that has claimed the folder and listens.
    std::unique_ptr<ChildProcess> StartRunningHost(
        const std::map<std::string, std::string>& env = {}) {
        // Counting before the start lets one test start several hosts in turn and still wait for
        // the new "listening" line, as the signal and flood loops do.
        const std::size_t before = Count("listening");
        auto host = StartHost(env);
        EXPECT_TRUE(WaitUntil([&] { return Count("listening") > before; }))
            << "the host never listened";
        return host;
    }

    // Counts log lines equal to the whole of line, so "show" does not count "show wl-token_1".
    std::size_t Count(const std::string& line) const {
        const auto lines = Lines(ReadWholeFile(log_));
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // The child's exit code once it has ended; -2 when it is still running after `timeout`.
    static int ExitCodeOf(ChildProcess& child,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        // -2 cannot come from a real exit status, so a start that keeps running shows up as a
        // plain mismatch instead of a hang.
        return WaitUntil([&] { return !child.running(); }, timeout) ? child.exitCode() : -2;
    }

    static ToolRun Tintwallctl(const std::string& request) {
        return RunTool({TINTWALLCTL, request});
    }

    TempHome home_;
    const std::string runtime_ = home_.path() + "runtime/";
    const std::string folder_ = runtime_ + "tintwall/";
    const std::string log_ = home_.path() + "log";
};

TEST_F(InstanceTest, SecondStartHandsShowWithItsActivationTokenToTheFirstAndExitsMinusOne) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        const char* received;
    };
    const std::vector<Case> cases = {
        {"no token", {}, "show"},
        {"Wayland token", {{"XDG_ACTIVATION_TOKEN", "wl-token_1"}}, "show wl-token_1"},
        {"X11 startup id",
         {{"XDG_ACTIVATION_TOKEN", ""}, {"DESKTOP_STARTUP_ID", "x11-id_TIME42"}},
         "show x11-id_TIME42"},
        {"token with a line break", {{"XDG_ACTIVATION_TOKEN", "a\nquit"}}, "show"},
    };
    auto first = StartRunningHost();
    for (const Case& test : cases) {
        const std::size_t before = Count(test.received);
        auto second = StartHost(test.env);
        // The host returns -1 when it does not hold the claim, which the exit status shows as 255.
        EXPECT_EQ(255, ExitCodeOf(*second)) << test.name;
        EXPECT_EQ(before + 1, Count(test.received)) << test.name;
    }
    EXPECT_TRUE(first->running());
    EXPECT_EQ(0u, Count("quit"));
    EXPECT_EQ(1u, Count("listening"));
}

TEST_F(InstanceTest, OfEightSimultaneousStartsExactlyOneStaysRunning) {
    std::vector<std::unique_ptr<ChildProcess>> starts;
    // All eight are started before any is waited on, so their claims race.
    for (int i = 0; i < 8; ++i) {
        starts.push_back(StartHost());
    }
    const auto running = [&] {
        return std::count_if(starts.begin(), starts.end(),
                             [](auto& start) { return start->running(); });
    };
    // Waiting until at most one runs, then checking it is exactly one, catches both too many
    // winners and none at all.
    ASSERT_TRUE(WaitUntil([&] { return running() <= 1; }, kGenerous));
    EXPECT_EQ(1, running());
    for (auto& start : starts) {
        if (!start->running()) {
            EXPECT_EQ(255, start->exitCode());
        }
    }
    EXPECT_EQ(1u, Count("listening"));
    // Each of the seven losers hands its "show" to the winner: 8 starts give 1 "listening" and 7
    // "show".
    EXPECT_EQ(7u, Count("show"));
}

TEST_F(InstanceTest, SocketLeftByAKilledProgramDoesNotBlockTheNextStart) {
    auto killed = StartRunningHost();
    ASSERT_EQ(0, ::kill(killed->pid(), SIGKILL));
    ASSERT_TRUE(WaitUntil([&] { return !killed->running(); }));
    ASSERT_TRUE(FileExists(folder_ + "socket")) << "no stale socket was left to test with";

    auto next = StartRunningHost();
    EXPECT_TRUE(next->running());
    const ToolRun show = Tintwallctl("show");
    EXPECT_EQ(0, show.status) << show.err;
    EXPECT_EQ(1u, Count("show"));
}

TEST_F(InstanceTest, HungProgramDoesNotHoldTheSecondStart) {
    auto hung = StartRunningHost();
    // A stopped host keeps its socket and claim but answers nothing, so the second start has to
    // give up on its own within kGenerous.
    ASSERT_EQ(0, ::kill(hung->pid(), SIGSTOP));
    auto second = StartHost();
    // The exit code is taken before SIGCONT, so it shows only what the second start did while the
    // first was stopped.
    const int exitCode = ExitCodeOf(*second, kGenerous);
    ::kill(hung->pid(), SIGCONT);
    EXPECT_EQ(255, exitCode);
    // Woken again, the first program still takes the request that waited for it.
    EXPECT_TRUE(WaitUntil([&] { return Count("show") == 1; }));
}

TEST_F(InstanceTest, TintwallctlRunsEveryRequestThroughTheRunningProgram) {
    auto host = StartRunningHost();
    // Every request is counted once in the log and answered "ok"; quit is sent last because it
    // ends the host.
    for (const char* request : {"show", "refresh", "random", "next", "back"}) {
        const ToolRun run = Tintwallctl(request);
        EXPECT_EQ(0, run.status) << request << ": " << run.err;
        EXPECT_EQ("ok\n", run.out) << request;
        EXPECT_EQ(1u, Count(request)) << request;
    }
    const ToolRun quit = Tintwallctl("quit");
    EXPECT_EQ(0, quit.status) << quit.err;
    EXPECT_EQ("ok\n", quit.out);
    EXPECT_EQ(0, ExitCodeOf(*host));
    EXPECT_EQ(1u, Count("saved"));

    // With the host gone, tintwallctl reports on stderr and exits 1.
    const ToolRun after = Tintwallctl("next");
    EXPECT_EQ(1, after.status);
    EXPECT_EQ("Tintwall is not running.\n", after.err);
}

TEST_F(InstanceTest, TintwallctlPrintsTheProgramsErrorAndFails) {
    // INSTANCE_HOST_FAILING makes the host answer "back" with Failed, whose reason tintwallctl
    // must print behind its own name.
    auto host = StartRunningHost({{"INSTANCE_HOST_FAILING", "back"}});
    const ToolRun run = Tintwallctl("back");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("", run.out);
    EXPECT_EQ("tintwallctl: no picture before the first\n", run.err);
}

TEST_F(InstanceTest, UnknownRequestsAreAnsweredWithAnErrorAndNeverReachTheProgram) {
    auto host = StartRunningHost();
    for (const char* request : {"hello", "next now", "SHOW", "", "show two words"}) {
        const ToolRun run = RunTool({INSTANCE_HOST, "--raw", folder_ + "socket", request});
        // The expected error names only the first word: "next now" gives "next", and "" gives ""
        // because find returns npos and substr keeps the whole string.
        EXPECT_EQ("error unknown request: " +
                      std::string(request).substr(0, std::string(request).find(' ')) + "\n",
                  run.out)
            << request;
    }
    // None of the refused requests reached the host's handler, so the log holds nothing after
    // "listening".
    EXPECT_EQ(std::vector<std::string>{"listening"}, Lines(ReadWholeFile(log_)));
}

TEST_F(InstanceTest, TintwallctlListsTheRemoteRequestsInItsHelp) {
    const ToolRun help = Tintwallctl("--help");
    EXPECT_EQ(0, help.status);
    for (const char* request : {"show", "refresh", "random", "next", "back", "quit"}) {
        EXPECT_NE(std::string::npos, help.out.find("tintwallctl " + std::string(request) + " "))
            << request;
    }
}

TEST_F(InstanceTest, AnotherUsersConnectionIsDroppedUnanswered) {
    const std::string setpriv = FindProgram("setpriv");
    if (getuid() != 0 || setpriv.empty()) {
        GTEST_SKIP() << "needs root and setpriv (package util-linux) to connect as another user";
    }
    // Started before the folders are opened up, so the host claims a private folder as usual.
    auto host = StartRunningHost();
    // Open the way to the socket, which the private folder normally closes, so that only the
    // program's own check of the peer stands between the other user and the program.
    for (const std::string& path : {home_.path(), runtime_, folder_}) {
        // 0711 lets another user pass through each folder to the socket without listing it.
        ASSERT_EQ(0, ::chmod(path.c_str(), 0711)) << path;
    }
    ASSERT_EQ(0, ::chmod((folder_ + "socket").c_str(), 0666));
    const std::vector<std::string> raw = {INSTANCE_HOST, "--raw", folder_ + "socket"};
    std::vector<std::string> asNobody = {setpriv, "--reuid=" + std::to_string(kNobody),
                                         "--regid=" + std::to_string(kNobody), "--clear-groups"};
    asNobody.insert(asNobody.end(), raw.begin(), raw.end());
    asNobody.push_back("quit");

    // Sent as the other user, "quit" must get no answer at all, and the host must keep running.
    const ToolRun foreign = RunTool(asNobody);
    EXPECT_EQ("no answer\n", foreign.out);
    std::vector<std::string> refresh = raw;
    refresh.push_back("refresh");
    const ToolRun own = RunTool(refresh);
    EXPECT_EQ("ok\n", own.out);
    // The own user's "refresh" still works over the same socket, and the log proves the foreign
    // "quit" never reached the handler.
    EXPECT_EQ((std::vector<std::string>{"listening", "refresh"}), Lines(ReadWholeFile(log_)));
    EXPECT_TRUE(host->running());
}

TEST_F(InstanceTest, QuitSignalsEndTheProgramAfterItSaved) {
    // Each signal gets a fresh host, since each one ends the host it is sent to.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const std::size_t saved = Count("saved");
        auto host = StartRunningHost();
        ASSERT_EQ(0, ::kill(host->pid(), signal));
        // Exit code 0 and one more "saved" line show that the host's save ran before it quit.
        EXPECT_EQ(0, ExitCodeOf(*host)) << strsignal(signal);
        EXPECT_EQ(saved + 1, Count("saved")) << strsignal(signal);
    }
}

// More clients than the program answers at once, with and without enough file descriptors for
// all of them: the ones beyond the cap are told so at once, running out of descriptors stops
// nothing, and once the flood has gone the program answers as before.
TEST_F(InstanceTest, AFloodOfConnectionsIsCappedAndTheListenerStays) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        int clients;
        bool busyAnswers;
    };
    // The second case lowers the host's open-file limit to 24, so 150 clients run it out of
    // descriptors before the cap is reached; no busy answer is expected then.
    const std::vector<Case> cases = {
        {"beyond the cap", {}, 40, true},
        {"beyond the open-file limit", {{"INSTANCE_HOST_NOFILE", "24"}}, 150, false},
    };
    const std::string socket = folder_ + "socket";
    for (const Case& test : cases) {
        auto host = StartRunningHost(test.env);
        std::vector<std::unique_ptr<platform::ProgramConnection>> flood;
        for (int i = 0; i < test.clients; ++i) {
            flood.push_back(std::make_unique<platform::ProgramConnection>(socket));
        }
        if (test.busyAnswers) {
            const auto deadline = std::chrono::steady_clock::now() + kGenerous;
            // Clients 0 to 31 are within the cap of 32 and get no immediate answer; from index 32
            // on, each must be told busy at once.
            for (int i = 32; i < test.clients; ++i) {
                EXPECT_EQ("error busy: 32 requests are open; try again",
                          flood[i]->readLine(deadline).value_or("no answer"))
                    << test.name << " " << i;
            }
        }
        // A pause gives a host that reacts badly to the flood time to drop its listener, before
        // the socket's presence is checked.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(FileExists(socket)) << test.name;
        // Closing every flooding connection must leave the host answering an ordinary request as
        // before.
        flood.clear();
        const ToolRun show = Tintwallctl("show");
        EXPECT_EQ("ok\n", show.out) << test.name << ": " << show.err;
        // Quit ends this case's host so the next case can claim the folder.
        Tintwallctl("quit");
        EXPECT_EQ(0, ExitCodeOf(*host)) << test.name;
    }
}

// The socket file removed, replaced by another file, or removed while the program cannot make
// it anew (stopped): a second start then says it cannot reach it; the socket comes back.
TEST_F(InstanceTest, ARemovedOrReplacedSocketIsMadeAnew) {
    auto host = StartRunningHost();
    const std::string socket = folder_ + "socket";
    const auto answers = [&] { return Tintwallctl("show").out == "ok\n"; };
    // Removing the socket leaves the host listening on nothing; answers is retried until the host
    // has made it again.
    std::filesystem::remove(socket);
    EXPECT_TRUE(WaitUntil(answers, kGenerous)) << "removed";
    // Replaced in one step: the program answers a removal at once.
    WriteWholeFile(folder_ + "stand-in", "");
    std::filesystem::rename(folder_ + "stand-in", socket);
    EXPECT_TRUE(WaitUntil(answers, kGenerous)) << "replaced";

    // Once the host is stopped it cannot make the socket anew, so the second start finds no socket
    // and logs "not reached".
    ASSERT_EQ(0, ::kill(host->pid(), SIGSTOP));
    std::filesystem::remove(socket);
    auto second = StartHost();
    const int exitCode = ExitCodeOf(*second, kGenerous);
    ::kill(host->pid(), SIGCONT);
    EXPECT_EQ(255, exitCode);
    // Only this start could not reach the host, since the earlier steps started none.
    EXPECT_EQ(1u, Count("not reached"));
    // After SIGCONT the host notices the missing socket and makes it again.
    EXPECT_TRUE(WaitUntil(answers, kGenerous)) << "removed while stopped";
}

}  // namespace
