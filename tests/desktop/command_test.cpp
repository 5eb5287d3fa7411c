// The user's wallpaper command: run without a shell, the file always one argument.
#include "child_process.h"
#include "platform/desktop/backends.h"
#include "platform/desktop/run_program.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Alive and not a zombie waiting to be collected.
bool IsRunning(int pid) {
    // Field 2 of the stat line is the command name in parentheses, and it may itself hold spaces
    // or ')'. The state letter therefore follows the last ')' plus one space: in "123 (sleep) S
    // ..." it is 'S'.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
        return false;
    }
    const char state = line[line.rfind(')') + 2];
    // A zombie ('Z') or a dead entry ('X') only awaits collection, so it counts as gone.
    return state != 'Z' && state != 'X';
}

// Waits up to two seconds for the process to be gone.
bool EndsSoon(int pid) {
    // Up to 100 checks 20 ms apart, which makes the two seconds.
    for (int i = 0; i < 100 && IsRunning(pid); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return !IsRunning(pid);
}

int ReadPid(const std::string& file) {
    const std::string text = ReadWholeFile(file);
    // Gives 0 for a missing or empty file, which the callers' ASSERT_GT rejects.
    return text.empty() ? 0 : std::stoi(text);
}

// Field 22 of /proc/PID/stat: the start time in clock ticks after boot.
std::string StartTime(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Splitting starts after the command name, at field 3, so the loop's last read leaves field 22
    // in `field`.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    return field;
}

// A process of this user leading a group of its own, as a setter left running does.
pid_t StartGroupLeader(const std::string& program) {
    // setsid makes the child leader of a new session and group, like a setter left by another
    // process. Its "sleep 30" ends by itself if the test never kills it.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        ::execl(program.c_str(), program.c_str(), "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Kills, then collects, so no zombie is left behind.
void EndAndCollect(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

using platform::desktop::RunWallpaperCommand;

class CommandBackendTest : public ::testing::Test {
  protected:
    // The helper as the command's program, recording into this test's file.
    std::string Recorder() const {
        // The helper path and record file are quoted because either may contain spaces.
        // RunWallpaperCommand splits the line into words itself.
        return "\"" + std::string(DESKTOP_TEST_HELPER) + "\" record-args \"" + record_ + "\"";
    }

    // record-args writes its arguments joined by 0x1f and ends them with a newline. A file with no
    // newline yields an empty list, because the helper never finished writing. record_ is removed
    // before each case, so only one line is read.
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
    // The quotes, ';', $(...), backticks, '&' and '|' in this name would split it or run `touch
    // pwned` if any shell saw it.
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
        // Clears the previous case's record so Recorded sees only this run.
        std::remove(record_.c_str());
        const auto outcome = RunWallpaperCommand(Recorder() + c.arguments, picture_);
        EXPECT_TRUE(outcome.applied) << c.name << ": " << outcome.reason;
        EXPECT_EQ(c.expected, Recorded()) << c.name;
    }
    // Checked in both the working folder and the home: a shell that ran the name's $(touch pwned)
    // would have created the file in one of them.
    EXPECT_FALSE(FileExists("pwned"));
    EXPECT_FALSE(FileExists(home_.path() + "pwned"));
}

TEST_F(CommandBackendTest, FailuresAreExplained) {
    // The picture exists, so each failure comes from the command alone.
    WriteWholeFile(picture_, "BM");
    struct Case {
        const char* name;
        std::string command;
        const char* reasonPart;
    };
    // The sh case fails after 0.2 s, inside the 500 ms timeout. Its reason must still carry the
    // exit status and what the program wrote to stderr.
    const Case cases[] = {
        {"empty command", "   ", "empty"},
        {"missing program", home_.path() + "no-such-program %f", "cannot be started"},
        {"non-zero exit, with what it said", FindProgram("ls") + " --no-such-option",
         "exit status 2: "},
        {"non-zero exit after a while, with what it said",
         FindProgram("sh") + " -c 'sleep 0.2; echo cannot do it >&2; exit 3' %f",
         "exit status 3: cannot do it"},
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

// A setter that keeps running (it holds the wallpaper, as swaybg does) has set it; it runs on
// until the next setter has set a wallpaper, and then ends with everything it started.
TEST_F(CommandBackendTest, SetterThatKeepsRunningGivesWayToTheNext) {
    WriteWholeFile(picture_, "BM");
    const std::string helperPid = home_.path() + "helper.pid";
    // %f becomes $0 and the helper.pid path becomes $1. The script records a background sleep's
    // pid, then execs into a second sleep, so the setter is still running when the 300 ms pass.
    const std::string holder = FindProgram("sh") +
                               " -c 'sleep 30 & echo $! > \"$1\"; echo holding >&2; exec sleep 30' "
                               "%f '" +
                               helperPid + "'";
    // A command still running at its timeout counts as applied, unlike the hanging program in the
    // last test.
    const auto first = RunWallpaperCommand(holder, picture_, std::chrono::milliseconds(300));
    EXPECT_TRUE(first.applied) << first.reason;
    // The helper is the background sleep the setter started, not the setter itself. Its ending
    // therefore shows that everything the setter started was ended.
    const int helper = ReadPid(helperPid);
    ASSERT_GT(helper, 0);
    EXPECT_TRUE(IsRunning(helper));

    // A failing command leaves the holder in place: it still shows the last wallpaper.
    EXPECT_FALSE(RunWallpaperCommand(FindProgram("false"), picture_).applied);
    // The failed `false` must not end the earlier setter.
    EXPECT_TRUE(IsRunning(helper));

    const auto next = RunWallpaperCommand(FindProgram("true"), picture_);
    EXPECT_TRUE(next.applied) << next.reason;
    // Only a successful next setter ends the earlier one, together with its helper.
    EXPECT_TRUE(EndsSoon(helper));
}

// `tintwallctl wallpaper` run twice: the second process ends the setter the first one left.
TEST_F(CommandBackendTest, SetterLeftByAnEarlierProcessGivesWayToo) {
    // The setter record lives under XDG_RUNTIME_DIR, here the temp home, so a later process can
    // find it.
    home_.setEnv("XDG_RUNTIME_DIR", home_.path());
    WriteWholeFile(picture_, "BM");
    const std::string helperPid = home_.path() + "helper.pid";
    const std::string holder = FindProgram("sh") +
                               " -c 'sleep 30 & echo $! > \"$1\"; exec sleep 30' %f '" + helperPid +
                               "'";
    // The first command runs in a separate process that exits. This process can then learn of the
    // running setter only through the record.
    const pid_t earlier = ::fork();
    ASSERT_GE(earlier, 0);
    if (earlier == 0) {
        // _exit keeps the forked copy from running the test's destructors and exit handlers.
        const bool applied =
            RunWallpaperCommand(holder, picture_, std::chrono::milliseconds(300)).applied;
        ::_exit(applied ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(earlier, &status, 0), earlier);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const int helper = ReadPid(helperPid);
    ASSERT_GT(helper, 0);
    EXPECT_TRUE(IsRunning(helper));

    EXPECT_TRUE(RunWallpaperCommand(FindProgram("true"), picture_).applied);
    EXPECT_TRUE(EndsSoon(helper));
}

// A record someone else could plant (the runtime folder itself was world-writable once) or one
// naming another program never makes a process of the user's be signalled.
TEST_F(CommandBackendTest, OnlyTheRecordedSetterItselfIsEnded) {
    const std::string runtime = home_.path() + "run/";
    // chmod repeats the mode because the umask can strip bits from mkdir's. 01777 is
    // world-writable with the sticky bit.
    ASSERT_EQ(::mkdir(runtime.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(runtime.c_str(), 01777), 0);
    home_.setEnv("XDG_RUNTIME_DIR", runtime);
    WriteWholeFile(picture_, "BM");
    const std::string sleep = FindProgram("sleep");
    const pid_t victim = StartGroupLeader(sleep);
    ASSERT_GT(victim, 0);
    ASSERT_FALSE(StartTime(victim).empty());
    // The record line is "PID STARTTIME". The start time ties it to this exact process, not a
    // later one that reuses the pid.
    const std::string line = std::to_string(victim) + " " + StartTime(victim);
    const std::string record = runtime + "tintwall/wallpaper-setter";
    const auto plantAndSet = [&](const std::string& path, const std::string& text) {
        WriteWholeFile(path, text);
        EXPECT_TRUE(RunWallpaperCommand(FindProgram("true"), picture_).applied);
    };

    plantAndSet(runtime + "tintwall-wallpaper-setter", line + "\n");
    std::filesystem::create_directories(runtime + "tintwall");
    // chmod makes the folder private whatever mode create_directories and the umask gave it.
    ASSERT_EQ(::chmod((runtime + "tintwall").c_str(), 0700), 0);
    plantAndSet(record, line + " " + FindProgram("true") + "\n");
    EXPECT_TRUE(IsRunning(victim)) << "another program's process was ended";

    // Only a record in the private folder naming the victim's pid, its start time and the
    // canonical path of its program ends it.
    plantAndSet(record, line + " " + std::filesystem::canonical(sleep).string() + "\n");
    if (!EndsSoon(victim)) {
        ADD_FAILURE() << "the setter recorded was not ended";
        // Ends the victim here so it does not outlive the test.
        EndAndCollect(victim);
    }
}

// The record is written in the private runtime folder and never through a link.
TEST_F(CommandBackendTest, SetterRecordIsNeverWrittenThroughALink) {
    const std::string runtime = home_.path() + "run/";
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((runtime + "tintwall").c_str(), 0700), 0);
    home_.setEnv("XDG_RUNTIME_DIR", runtime);
    WriteWholeFile(picture_, "BM");
    const std::string victim = home_.path() + "victim.txt";
    WriteWholeFile(victim, "precious");
    const std::string record = runtime + "tintwall/wallpaper-setter";
    // Both the old and the new record paths are links to the victim file.
    for (const std::string& link : {runtime + "tintwall-wallpaper-setter", record}) {
        ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    }
    const std::string holder = FindProgram("sh") + " -c 'exec sleep 30' %f";
    // The setter execs sleep, so the record must name sleep's canonical path. The link is replaced
    // by a regular file, and the file it pointed to is left unchanged.
    EXPECT_TRUE(RunWallpaperCommand(holder, picture_, std::chrono::milliseconds(300)).applied);
    EXPECT_EQ(ReadWholeFile(victim), "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(record));
    const std::string sleep = std::filesystem::canonical(FindProgram("sleep"));
    EXPECT_NE(ReadWholeFile(record).find(" " + sleep + "\n"), std::string::npos)
        << ReadWholeFile(record);
    // The next setter ends the sleeping holder so it does not outlive the test.
    EXPECT_TRUE(RunWallpaperCommand(FindProgram("true"), picture_).applied);
}

// A program of a desktop's own that hangs is killed at its timeout, with what it started.
TEST_F(CommandBackendTest, HangingProgramEndsWithItsGroup) {
    const std::string helperPid = home_.path() + "helper.pid";
    // Arguments are passed without a shell: "$0" is helperPid, the first argument after the
    // script. The program is killed at 500 ms, and its background sleep goes with it.
    const std::string error = platform::desktop::RunProgram(
        FindProgram("sh"), {"-c", "sleep 30 & echo $! > \"$0\"; exec sleep 30", helperPid},
        std::chrono::milliseconds(500));
    EXPECT_NE(error.find("did not finish in time"), std::string::npos) << error;
    const int helper = ReadPid(helperPid);
    ASSERT_GT(helper, 0);
    EXPECT_TRUE(EndsSoon(helper));
}

}  // namespace
