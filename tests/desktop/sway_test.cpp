// The sway backend against a real headless sway, whose background program is replaced by a
// recorder of the arguments sway starts it with.
#include "child_process.h"
#include "platform/desktop/backends.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

// sway refuses to run as root, so a root test runs it as this unprivileged user.
constexpr uid_t kUnprivileged = 65534;

// Splits on the separator, keeping empty pieces between separators but not a trailing empty one.
// So "a\n\nb\n" gives {"a", "", "b"}, and "" gives nothing.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) {
        parts.push_back(text.substr(start));
    }
    return parts;
}

// Starts a headless sway with two outputs whose background program is background.sh. That script
// records its arguments as one line of record_, and the backend is run against sway's IPC socket.
class SwayBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string sway = FindProgram("sway");
        const std::string setpriv = FindProgram("setpriv");
        if (sway.empty()) {
            GTEST_SKIP() << "sway (package sway) is not installed";
        }
        // setpriv is needed only to drop root for sway, so a run that is not root goes on without
        // it.
        if (getuid() == 0 && setpriv.empty()) {
            GTEST_SKIP() << "sway cannot run as root and setpriv (package util-linux) is missing";
        }
        // A folder the compositor's user may use: its runtime folder and the recorder's output.
        char name[] = "/tmp/tintwall-sway-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(name));
        shared_ = std::string(name) + "/";
        runtime_ = shared_ + "runtime/";
        std::filesystem::create_directories(runtime_);
        if (getuid() == 0) {
            // As root, sway runs as user 65534, so that user must own its runtime folder and be
            // able to write the record beside it.
            ASSERT_EQ(0, chown(shared_.c_str(), kUnprivileged, kUnprivileged));
            ASSERT_EQ(0, chown(runtime_.c_str(), kUnprivileged, kUnprivileged));
        }
        chmod(runtime_.c_str(), 0700);
        // The shared folder is open to everyone so that the recorder, run by the compositor's
        // user, can create record_ there.
        chmod(shared_.c_str(), 0777);
        record_ = shared_ + "background-runs";
        // A copy of the recorder where the compositor's user may run it, wherever the build is.
        std::filesystem::copy_file(DESKTOP_TEST_HELPER, shared_ + "recorder");
        // The wrapper passes the record path first and then every argument sway gives it, so each
        // line of record_ holds exactly one start's arguments.
        WriteWholeFile(
            shared_ + "background.sh",
            "#!/bin/sh\nexec '" + shared_ + "recorder' record-args '" + record_ + "' \"$@\"\n");
        chmod((shared_ + "background.sh").c_str(), 0755);
        // Xwayland is off, and swaybg_command points at the wrapper, so every start of the
        // background program is recorded instead of drawing anything.
        WriteWholeFile(shared_ + "config",
                       "xwayland disable\nswaybg_command " + shared_ + "background.sh\n");

        std::vector<std::string> command = {sway, "-c", shared_ + "config"};
        if (getuid() == 0) {
            command.insert(command.begin(),
                           {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"});
        }
        // Uses the headless backend with two outputs, software rendering and no input devices.
        // DISPLAY and WAYLAND_DISPLAY are emptied so that no display of the session running the
        // test is passed on.
        sway_ = std::make_unique<ChildProcess>(
            command, std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", runtime_},
                                                        {"WLR_BACKENDS", "headless"},
                                                        {"WLR_HEADLESS_OUTPUTS", "2"},
                                                        {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                                        {"WLR_RENDERER", "pixman"},
                                                        {"WAYLAND_DISPLAY", ""},
                                                        {"DISPLAY", ""}});
        // sway counts as started once its IPC socket appears in the runtime folder. A sway that
        // cannot run headless here skips the test.
        if (!WaitUntil([this] { return !Socket().empty(); })) {
            GTEST_SKIP() << "sway did not start headless here";
        }
        // The backend's own runtime folder and the pictures: where the compositor's user can read.
        pictures_ = shared_ + "pictures/";
        std::filesystem::create_directories(pictures_);
        // "ours" becomes the backend's XDG_RUNTIME_DIR. As root it must belong to 65534, because
        // the backend then runs in a child process as that user.
        std::filesystem::create_directories(shared_ + "ours");
        if (getuid() == 0) {
            ASSERT_EQ(0, chown((shared_ + "ours").c_str(), kUnprivileged, kUnprivileged));
        }
        home_.setEnv("XDG_RUNTIME_DIR", shared_ + "ours");
    }

    void TearDown() override {
        // sway is stopped before its folders are removed. Errors are ignored, including a shared_
        // that is still empty after an early skip.
        sway_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(shared_, ignored);
    }

    std::string Socket() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(runtime_, error)) {
            // rfind from position 0 matches only at the start, so this is a prefix test for sway's
            // socket name. A missing folder yields "" through the error code.
            if (entry.path().filename().string().rfind("sway-ipc.", 0) == 0) {
                return entry.path().string();
            }
        }
        return "";
    }

    // The backend run as the compositor's user, as on a desktop, where both are the same user:
    // the compositor must be able to enter the backend's private runtime folder.
    platform::desktop::BackendOutcome SetWallpaperAsCompositorUser(const std::string& path) {
        return SetWallpapersAsCompositorUser({{"", 0, 0, path}});
    }

    platform::desktop::BackendOutcome SetWallpapersAsCompositorUser(
        const std::vector<platform::MonitorPicture>& pictures) {
        const std::string socket = Socket();
        if (getuid() != 0) {
            // When not root, the test already is the compositor's user, so the backend runs in
            // this process.
            return platform::desktop::SetSwayWallpapers(pictures, socket);
        }
        int ends[2];
        if (pipe(ends) != 0) {
            return platform::desktop::Failed("no pipe");
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            // The group is dropped before the user, because once the user is unprivileged it can
            // no longer change its group. Exit code 2 writes nothing, which the parent reports as
            // silence.
            if (setgid(kUnprivileged) != 0 || setuid(kUnprivileged) != 0) {
                _exit(2);
            }
            const auto outcome = platform::desktop::SetSwayWallpapers(pictures, socket);
            // The report is one byte, "1" for applied or "0" otherwise, followed by the reason
            // text.
            const std::string report = (outcome.applied ? "1" : "0") + outcome.reason;
            _exit(write(ends[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size())
                      ? 0
                      : 3);
        }
        // The parent closes its write end so that read returns 0 once the child has exited, which
        // ends the loop.
        close(ends[1]);
        std::string report;
        char chunk[512];
        for (ssize_t n; (n = read(ends[0], chunk, sizeof chunk)) > 0;) {
            report.append(chunk, static_cast<std::size_t>(n));
        }
        close(ends[0]);
        // The child is reaped, but its exit status is not used: only the report decides the
        // outcome.
        waitpid(child, nullptr, 0);
        return report.empty()
                   ? platform::desktop::Failed("the backend's process said nothing")
                   : platform::desktop::BackendOutcome{report[0] == '1', report.substr(1)};
    }

    // Each start of the background program, with its arguments.
    std::vector<std::vector<std::string>> Runs() const {
        std::vector<std::vector<std::string>> runs;
        // Each line is one start of the background program, with its arguments separated by 0x1f.
        for (const std::string& line : Split(ReadWholeFile(record_), '\n')) {
            runs.push_back(Split(line, '\x1f'));
        }
        return runs;
    }

    // Waits for the background program's next start and returns the picture it was given.
    std::string NextPicture() {
        // startRuns_ counts the starts already consumed. The first call waits for one line and
        // reads Runs()[0], the second waits for two lines and reads Runs()[1], each waiting up to
        // five seconds.
        const std::size_t wanted = ++startRuns_;
        if (!WaitUntil([&] { return Runs().size() >= wanted; }, std::chrono::seconds(5))) {
            return "";
        }
        const std::vector<std::string> run = Runs()[wanted - 1];
        const std::vector<std::string> expectedTail = {"-m", "fill"};
        // A start for the whole desktop reads "-o * -i PATH -m fill". That is at least six
        // arguments ending in "-m fill", and the picture is the fourth.
        EXPECT_TRUE(run.size() >= 6 && run[0] == "-o" && run[1] == "*" && run[2] == "-i")
            << run.size();
        EXPECT_EQ(expectedTail, std::vector<std::string>(run.end() - 2, run.end()));
        return run.size() >= 4 ? run[3] : "";
    }

    TempHome home_;
    std::string shared_;
    std::string runtime_;
    std::string record_;
    std::string pictures_;
    std::size_t startRuns_ = 0;
    std::unique_ptr<ChildProcess> sway_;
};

TEST_F(SwayBackendTest, EveryOutputGetsThePictureAgainOnEachRefresh) {
    const std::string path = pictures_ + "tintwall.bmp";
    WriteWholeFile(path, "BM");
    // Every refresh must cause a new start of the background program, not only the first one, and
    // each start must get the same path.
    for (int refresh = 0; refresh < 2; ++refresh) {
        const auto outcome = SetWallpaperAsCompositorUser(path);
        ASSERT_TRUE(outcome.applied) << outcome.reason;
        EXPECT_EQ(path, NextPicture()) << "refresh " << refresh;
    }
}

// Two outputs, each its own picture: the background program is started for both, every output
// first the primary's picture and then each named output its own.
TEST_F(SwayBackendTest, EachOutputGetsItsOwnPicture) {
    const std::string first = pictures_ + "tintwall.bmp";
    const std::string second = pictures_ + "tintwall-2.bmp";
    WriteWholeFile(first, "BM");
    WriteWholeFile(second, "BM");
    const auto outcome = SetWallpapersAsCompositorUser(
        {{"HEADLESS-1", 0, 0, first}, {"HEADLESS-2", 1920, 0, second}});
    ASSERT_TRUE(outcome.applied) << outcome.reason;
    // The two halves are searched for separately, so a run may hold them in either order and with
    // other arguments around them.
    const std::vector<std::string> wanted = {"-o", "HEADLESS-1", "-i", first,  "-m", "fill",
                                             "-o", "HEADLESS-2", "-i", second, "-m", "fill"};
    const auto holdsBoth = [&](const std::vector<std::string>& run) {
        return std::search(run.begin(), run.end(), wanted.begin(), wanted.begin() + 6) !=
                   run.end() &&
               std::search(run.begin(), run.end(), wanted.begin() + 6, wanted.end()) != run.end();
    };
    // The compositor starts the background program again after each output command of the
    // request; those starts race, so the run holding both may not be the last line written.
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto runs = Runs();
            return std::any_of(runs.begin(), runs.end(), holdsBoth);
        },
        std::chrono::seconds(5)))
        << ReadWholeFile(record_);
}

TEST_F(SwayBackendTest, ShellCharactersInTheNameNeverReachTheCompositor) {
    const std::string folder = pictures_ + "my pictures/";
    // The name holds spaces, quotes, a command substitution and backticks. Passed through a shell,
    // it would run "touch pwned" or "touch pwned2".
    const std::string path = folder + "a 'b' \"c\"; $(touch pwned) `touch pwned2`.bmp";
    WriteWholeFile(path, "BM");
    const auto outcome = SetWallpaperAsCompositorUser(path);
    ASSERT_TRUE(outcome.applied) << outcome.reason;
    const std::string given = NextPicture();
    // sway receives the link the backend keeps in its own runtime folder, never the user's path.
    // The link must lead to the same file as the picture.
    EXPECT_EQ(shared_ + "ours/tintwall/wallpaper.bmp", given);
    EXPECT_TRUE(std::filesystem::equivalent(given, path));
    for (const char* made : {"pwned", "pwned2"}) {
        EXPECT_FALSE(FileExists(made) || FileExists(shared_ + made) || FileExists(folder + made))
            << made;
    }
}

// Nothing listens at the socket path, so the call must fail with a reason saying that the
// compositor does not answer.
TEST(SwayBackendWithoutCompositor, ExplainsTheMissingSocket) {
    const auto outcome =
        platform::desktop::SetSwayWallpaper("/tmp/x.bmp", "/nonexistent/sway-ipc.sock");
    EXPECT_FALSE(outcome.applied);
    EXPECT_NE(std::string::npos, outcome.reason.find("does not answer")) << outcome.reason;
}

TEST(SwayBackendWithoutCompositor, KeepsItsLinkOnlyInAPrivateFolder) {
    TempHome home;
    const std::string folder = home.path() + "runtime/tintwall/";
    home.setEnv("XDG_RUNTIME_DIR", home.path() + "runtime");
    // The link folder already exists but others can read it. The backend must refuse it, name it
    // in the reason and create no link there, even though the socket is missing too.
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    const std::string path = home.path() + "my pictures/tintwall.bmp";
    WriteWholeFile(path, "BM");
    const auto outcome = platform::desktop::SetSwayWallpaper(path, "/nonexistent/sway-ipc.sock");
    EXPECT_FALSE(outcome.applied);
    EXPECT_NE(std::string::npos, outcome.reason.find(folder + " is not private")) << outcome.reason;
    EXPECT_FALSE(std::filesystem::is_symlink(folder + "wallpaper.bmp"));
}

}  // namespace
