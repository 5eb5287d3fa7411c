// Where the runtime folder is, and that nothing is done in one that is not private.
#include "child_process.h"
#include "platform/system/private_folder.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

// The user id that the "another user's" case gives the folder to with chown.
constexpr uid_t kNobody = 65534;

// Traced through the cases: a relative XDG_RUNTIME_DIR such as "run" is skipped for XDG_CACHE_HOME
// ("/c/tintwall/run/"), a relative cache folder for HOME ("/h/.cache/tintwall/run/"), and a
// relative or missing HOME for the password database.
TEST(RuntimeFolder, FollowsTheRuntimeThenTheCacheFolderAndNeverARelativePath) {
    struct Case {
        const char* name;
        std::optional<std::string> runtime, cache, home;
        std::string expected;  // "" for the password database's home + ".cache/tintwall/run/"
    };
    const std::vector<Case> cases = {
        {"runtime folder", "/run/user/7", "/c", "/h", "/run/user/7/tintwall/"},
        {"runtime folder with slash", "/run/user/7/", "/c", "/h", "/run/user/7/tintwall/"},
        {"no runtime folder", std::nullopt, "/c/", "/h", "/c/tintwall/run/"},
        {"relative runtime folder", "run", "/c", "/h", "/c/tintwall/run/"},
        {"default cache folder", std::nullopt, std::nullopt, "/h", "/h/.cache/tintwall/run/"},
        {"relative cache folder", "", "cache", "/h", "/h/.cache/tintwall/run/"},
        {"relative home", std::nullopt, std::nullopt, "home", ""},
        {"no home", std::nullopt, std::nullopt, std::nullopt, ""},
    };
    // The password database's home for the test's own user, which the last two cases expect
    // because HOME gives nothing usable there.
    const std::string databaseHome = getpwuid(getuid())->pw_dir;
    for (const Case& test : cases) {
        TempHome home;
        home.setEnv("XDG_RUNTIME_DIR", test.runtime);
        home.setEnv("XDG_CACHE_HOME", test.cache);
        home.setEnv("HOME", test.home);
        // An empty expected field stands for the password database's home plus
        // ".cache/tintwall/run/".
        const std::string expected =
            test.expected.empty() ? databaseHome + "/.cache/tintwall/run/" : test.expected;
        EXPECT_EQ(expected, platform::RuntimeFolder()) << test.name;
    }
}

class RefusedFolderTest : public ::testing::Test {
  protected:
    // The runtime folder lies below this test's TempHome, so folder_ is the tintwall folder the
    // host will try to use.
    void SetUp() override { home_.setEnv("XDG_RUNTIME_DIR", runtime_); }

    // Runs the stand-in program and returns its exit code and what it said; one that wrongly
    // keeps running is ended after 20 seconds (exit code -1).
    std::pair<int, std::string> StartHost() {
        // The host should refuse at once with status 1; the 20-second bound only ends a host that
        // wrongly went on to listen.
        const ToolRun run = RunTool({INSTANCE_HOST, home_.path() + "log"}, WithTimeout(20));
        return {run.status, run.err};
    }

    TempHome home_;
    const std::string runtime_ = home_.path() + "runtime/";
    const std::string folder_ = runtime_ + "tintwall/";
};

TEST_F(RefusedFolderTest, NothingListensInAFolderThatIsNotPrivate) {
    struct Case {
        const char* name;
        bool needsRoot;
        std::function<void(const std::string& folder)> spoil;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"open to others", false,
         [](const std::string& folder) {
             // 0755 makes the folder readable by others, which the host must refuse.
             std::filesystem::create_directories(folder);
             ::chmod(folder.c_str(), 0755);
         },
         "is not private"},
        {"another user's", true,
         [](const std::string& folder) {
             // Right mode but wrong owner: only root can chown, hence needsRoot.
             std::filesystem::create_directories(folder);
             ::chmod(folder.c_str(), 0700);
             ::chown(folder.c_str(), kNobody, kNobody);
         },
         "is not private"},
        {"a link to a private folder", false,
         [this](const std::string& folder) {
             // The target is itself private, so only the fact that the folder is a link can make
             // the host refuse it.
             const std::string elsewhere = home_.path() + "elsewhere";
             std::filesystem::create_directories(elsewhere);
             ::chmod(elsewhere.c_str(), 0700);
             std::filesystem::create_directories(runtime_);
             // The link takes the folder's own name, without its trailing slash, so the path the
             // host checks is the link itself.
             std::filesystem::create_directory_symlink(elsewhere,
                                                       folder.substr(0, folder.size() - 1));
         },
         "a link is refused"},
        {"a lock file that is a link", false,
         [this](const std::string& folder) {
             std::filesystem::create_directories(folder);
             ::chmod(folder.c_str(), 0700);
             std::filesystem::create_symlink(home_.path() + "planted", folder + "lock");
         },
         "lock"},
    };
    for (const Case& test : cases) {
        if (test.needsRoot && getuid() != 0) {
            std::printf("skipped \"%s\": needs root to give the folder away\n", test.name);
            continue;
        }
        // Each case starts from no runtime folder at all, so what one case spoiled never carries
        // over into the next.
        std::filesystem::remove_all(runtime_);
        test.spoil(folder_);
        const auto [exitCode, said] = StartHost();
        // Every refusal must exit 1, name the folder and give the case's reason, and must leave no
        // socket in the folder.
        EXPECT_EQ(1, exitCode) << test.name;
        EXPECT_NE(std::string::npos, said.find(test.said)) << test.name << ": " << said;
        EXPECT_NE(std::string::npos, said.find(folder_)) << test.name << ": " << said;
        EXPECT_FALSE(FileExists(folder_ + "socket")) << test.name;
        EXPECT_FALSE(FileExists(home_.path() + "planted")) << test.name;
    }
}

TEST_F(RefusedFolderTest, TintwallctlRefusesToTalkThroughAFolderThatIsNotPrivate) {
    // Open to others as in the first refused case; tintwallctl must refuse it too rather than
    // connect through it.
    std::filesystem::create_directories(folder_);
    ::chmod(folder_.c_str(), 0755);
    const ToolRun next = RunTool({TINTWALLCTL, "next"});
    EXPECT_EQ(1, next.status);
    EXPECT_NE(std::string::npos, next.err.find(folder_ + " is not private")) << next.err;
}

TEST(RuntimeFolderWithoutHome, IsAnErrorForAUserTheSystemDoesNotKnow) {
    const std::string setpriv = FindProgram("setpriv");
    if (getuid() != 0 || setpriv.empty()) {
        GTEST_SKIP() << "needs root and setpriv (package util-linux) to run as an unknown user";
    }
    // With HOME and both XDG folders unset, only the password database could give a folder; run as
    // uid 54321, tintwallctl must exit 1 and say it has no folder, and stdout and stderr are
    // searched together.
    const ToolRun show =
        RunTool({setpriv, "--reuid=54321", "--regid=54321", "--clear-groups", TINTWALLCTL, "show"},
                WithEnvironment({{"HOME", std::nullopt},
                                 {"XDG_RUNTIME_DIR", std::nullopt},
                                 {"XDG_CACHE_HOME", std::nullopt}}));
    const std::string said = show.out + show.err;
    EXPECT_EQ(1, show.status) << said;
    EXPECT_NE(std::string::npos, said.find("no folder for Tintwall's runtime files")) << said;
}

}  // namespace
