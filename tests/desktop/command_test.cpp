// The user's wallpaper command: run without a shell, the file always one argument.
#include "child_process.h"
#include "platform/desktop/backends.h"
#include "temp_home.h"

#include <gtest/gtest.h>

namespace {

using platform::desktop::RunWallpaperCommand;

class CommandBackendTest : public ::testing::Test {
  protected:
    // The helper as the command's program, recording into this test's file.
    std::string Recorder() const {
        return "\"" + std::string(DESKTOP_TEST_HELPER) + "\" record-args \"" + record_ + "\"";
    }

    std::vector<std::string> Recorded() const {
        std::string text = ReadWholeFile(record_);
        std::vector<std::string> arguments;
        if (text.empty() || text.back() != '\n') {
            return arguments;
        }
        text.pop_back();
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\x1f', start)) != std::string::npos;
             start = end + 1) {
            arguments.push_back(text.substr(start, end - start));
        }
        arguments.push_back(text.substr(start));
        return arguments;
    }

    TempHome home_;
    std::string record_ = home_.path() + "arguments";
    std::string picture_ = home_.path() + "my \"best\" 'art'; $(touch pwned) `id` & |x|.bmp";
};

TEST_F(CommandBackendTest, FileNameReachesTheProgramAsOneArgument) {
    struct Case {
        const char* name;
        std::string arguments;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"placeholder alone", " --mode fill %f", {"--mode", "fill", picture_}},
        {"placeholder inside an argument",
         " '--file=%f' --again=%f",
         {"--file=" + picture_, "--again=" + picture_}},
        {"no placeholder: file last", " \"two words\"", {"two words", picture_}},
        {"shell quoting without expansion",
         R"( 'a b'"c d"\ e \$HOME "\"q\"" %f)",
         {"a bc d e", "$HOME", "\"q\"", picture_}},
    };
    for (const Case& c : cases) {
        std::remove(record_.c_str());
        const auto outcome = RunWallpaperCommand(Recorder() + c.arguments, picture_);
        EXPECT_TRUE(outcome.applied) << c.name << ": " << outcome.reason;
        EXPECT_EQ(c.expected, Recorded()) << c.name;
    }
    EXPECT_FALSE(FileExists("pwned"));
    EXPECT_FALSE(FileExists(home_.path() + "pwned"));
}

TEST_F(CommandBackendTest, FailuresAreExplained) {
    WriteWholeFile(picture_, "BM");
    struct Case {
        const char* name;
        std::string command;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"empty command", "   ", "empty"},
        {"missing program", home_.path() + "no-such-program %f", "cannot be started"},
        {"non-zero exit, with what it said", FindProgram("ls") + " --no-such-option",
         "exit status 2: "},
        {"hanging program", FindProgram("tail") + " -f", "did not finish in time"},
        {"unclosed quote", FindProgram("true") + " 'a", "unclosed quote"},
    };
    for (const Case& c : cases) {
        const auto outcome =
            RunWallpaperCommand(c.command, picture_, std::chrono::milliseconds(500));
        EXPECT_FALSE(outcome.applied) << c.name;
        EXPECT_NE(std::string::npos, outcome.reason.find(c.reasonPart))
            << c.name << ": " << outcome.reason;
    }
}

}  // namespace
