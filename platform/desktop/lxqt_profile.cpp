// The running desktop manager's profile, from its command line in the process table.
#include "platform/desktop/lxqt_profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform::desktop {
namespace {

// The profile a desktop manager runs under when its command line gives neither "--profile" nor
// "-p".
constexpr const char* kDefaultProfile = "default";

// Splits /proc/PID/cmdline, where each argument ends with a NUL byte, into its arguments; an
// unreadable file gives an empty list. For example, "a\0--desktop\0" gives {"a", "--desktop"},
// because the final NUL ends the loop instead of adding an empty argument.
std::vector<std::string> CommandLine(const std::filesystem::path& process) {
    std::ifstream file(process / "cmdline", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < text.size();) {
        // find gives npos for a last argument with no trailing NUL, and min clamps that to the
        // text's end so substr takes the rest.
        const std::size_t end = std::min(text.find('\0', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

// The profile a desktop manager's arguments name; empty when they do not run the desktop.
std::string ProfileOf(const std::vector<std::string>& arguments) {
    bool desktop = false;
    std::string profile = kDefaultProfile;
    // Index 0 is the program name and is skipped. A later profile argument overrides an earlier
    // one.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--desktop") {
            desktop = true;
        } else if (argument.rfind("--profile=", 0) == 0) {
            // 10 is the length of "--profile=", so "--profile=work" gives "work". "--profile=" on
            // its own gives an empty name, which the folder-name check below rejects.
            profile = argument.substr(10);
        } else if ((argument == "--profile" || argument == "-p") && i + 1 < arguments.size()) {
            profile = arguments[++i];
        }
    }
    // A profile is a folder's name.
    const bool folderName = !profile.empty() && profile != "." && profile != ".." &&
                            profile.find('/') == std::string::npos;
    return desktop && folderName ? profile : "";
}

// True when `process` belongs to this user and runs `program`.
bool RunsProgramOfThisUser(const std::filesystem::path& process, const std::string& program) {
    struct stat status {};
    // Only processes owned by the real user id count; stat fails once the process has gone.
    if (::stat(process.c_str(), &status) != 0 || status.st_uid != ::getuid()) {
        return false;
    }
    std::error_code error;
    // Reading /proc/PID/exe fails for a process that has vanished, and the error then makes the
    // result false.
    const std::filesystem::path executable = std::filesystem::read_symlink(process / "exe", error);
    return !error && executable == program;
}

}  // namespace

std::string RunningDesktopProfile(const std::string& program, const std::string& processes) {
    std::error_code error;
    const std::string executable = std::filesystem::weakly_canonical(program, error).string();
    std::filesystem::directory_iterator entries(processes, error);
    // increment(error) is used instead of ++, so a failure while reading the table ends the search
    // with an empty result instead of throwing.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // Only all-digit names are process folders, so entries such as "self" are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos ||
            !RunsProgramOfThisUser(entries->path(), executable)) {
            continue;
        }
        // A matching process started without "--desktop" gives an empty profile and is passed
        // over; the first process that runs the desktop decides.
        if (std::string profile = ProfileOf(CommandLine(entries->path())); !profile.empty()) {
            return profile;
        }
    }
    return "";
}

}  // namespace platform::desktop
