// The program as a user starts it, as a process: help, version, a start-up error, and the
// exposition it composes without a display.
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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

// The help comes in the first translated language of LANGUAGE, else of LC_MESSAGES, else in
// English; the translations are found in the build tree as in an installed one.
TEST_F(ProgramTest, HelpIsInTheUsersLanguageAndInEnglishWhenNoneFits) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"de", "Aufruf: tintwall"},
        {"sw:pt_BR:de", "Uso: tintwall"},
        {"ja", "\u4f7f\u3044\u65b9: tintwall"},
        {"sw", "Usage: tintwall"},
        {std::nullopt, "Utilisation : tintwall"},  // LC_MESSAGES
    };
    for (const auto& [language, first] : cases) {
        const ToolRun help =
            RunTool({TINTWALL, "--help"}, WithEnvironment({{"LANGUAGE", language},
                                                           {"LC_ALL", std::nullopt},
                                                           {"LC_MESSAGES", "fr_FR.UTF-8"},
                                                           {"LANG", "C.UTF-8"}}));
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(first, 0), 0U) << language.value_or("-") << ": " << help.out;
    }
}

TEST_F(ProgramTest, WithoutADisplayComposesFromTheSeededPacksAndSaysWhere) {
    const ToolRun run = RunProgram({});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Exposition written to " + exposition()), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1920 x 1080"), std::string::npos) << "says which size: " << run.out;
    EXPECT_EQ(run.err.find("XDG_RUNTIME_DIR"), std::string::npos) << run.err;
    EXPECT_TRUE(FileExists(exposition()));
    EXPECT_TRUE(FileExists(home.path() + "packs/Tintwall Sampler.zip")) << "seeded first";
    EXPECT_EQ(run.err, "tintwall: the autostart entry " + home.configHome() +
                           "autostart/tintwall.desktop starts this build, " + TINTWALL +
                           "; install Tintwall and start the installed program to change that.\n")
        << "the first start of a build says so, in one line";
    EXPECT_EQ(RunProgram({}).err, "") << "once";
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
    EXPECT_NE(run.err.find("The settings file " + home.configHome() +
                           "Quillmar/Tintwall.reg holds \"AutoChangeInterval\""),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(FileExists(exposition()));
}

TEST_F(ProgramTest, ADisplayGoneBeforeQtConnectsMeansRunningWithoutOne) {
    // The check saw a display; by the time Qt connects it is gone: Qt falls back to offscreen.
    const ToolRun run = RunTool({TINTWALL}, [] {
        ToolOptions options = WithEnvironment({{"DISPLAY", ":65000"},
                                               {"WAYLAND_DISPLAY", std::nullopt},
                                               {"XDG_RUNTIME_DIR", std::nullopt},
                                               {"QT_QPA_PLATFORM", "xcb;offscreen"}});
        options.timeoutSeconds = 60;
        return options;
    }());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Exposition written to " + exposition()), std::string::npos) << run.out;
}

// A program of this user listening in `folder`: answers one request line with "ok" and keeps
// the line.
class ListeningProgram {
  public:
    explicit ListeningProgram(const std::string& folder) {
        std::filesystem::create_directories(folder);
        ::chmod(folder.c_str(), 0700);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = folder + "socket";
        std::memcpy(address.sun_path, path.c_str(), path.size());
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(fd_, 1), 0);
        thread_ = std::thread([this] {
            const int peer = ::accept(fd_, nullptr, nullptr);
            char chunk[256];
            for (ssize_t n; request_.find('\n') == std::string::npos &&
                            (n = ::recv(peer, chunk, sizeof chunk, 0)) > 0;) {
                request_.append(chunk, static_cast<std::size_t>(n));
            }
            ::send(peer, "ok\n", 3, MSG_NOSIGNAL);
            ::close(peer);
        });
    }
    ~ListeningProgram() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    ListeningProgram(const ListeningProgram&) = delete;
    ListeningProgram& operator=(const ListeningProgram&) = delete;
    // Read once the program under test has ended.
    const std::string& request() const { return request_; }

  private:
    int fd_ = -1;
    std::string request_;
    std::thread thread_;
};

TEST_F(ProgramTest, WithoutADisplayARunningProgramIsAskedToComposeAndNothingIsWrittenBesideIt) {
    const std::string runtime = home.path() + "run/";
    const ListeningProgram running(runtime + "tintwall/");
    const ToolRun run = RunTool({TINTWALL}, WithEnvironment({{"DISPLAY", std::nullopt},
                                                             {"WAYLAND_DISPLAY", std::nullopt},
                                                             {"XDG_RUNTIME_DIR", runtime},
                                                             {"QT_QPA_PLATFORM", std::nullopt}}));
    EXPECT_EQ(run.status, 255) << run.err;
    EXPECT_EQ(running.request(), "refresh\n");
    EXPECT_NE(run.out.find("running already"), std::string::npos) << run.out;
    EXPECT_FALSE(FileExists(exposition()));
}

}  // namespace
