// zipmore: a read-only zip tool over the zipmore library.
//   zipmore list|comment|test ARCHIVE, zipmore cat ARCHIVE ENTRY, zipmore extract [-d DIR] ARCHIVE
// Every command ends with "result: N" on standard error, after a line with the code's text when N
// is not 0; exit 0 for N = 0, 1 otherwise, 2 for a usage error.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tool.h"
#include "zipmore/file.h"

namespace {

constexpr int usage_status = 2;

void print_usage(std::FILE* stream) {
    std::fputs(
        "usage: zipmore list ARCHIVE\n"
        "       zipmore comment ARCHIVE\n"
        "       zipmore test ARCHIVE\n"
        "       zipmore cat ARCHIVE ENTRY\n"
        "       zipmore extract [-d DIR] ARCHIVE\n"
        "       zipmore --help | --version\n"
        "The password of encrypted entries comes from ZIPMORE_PASSWORD or a prompt.\n",
        stream);
}

bool is_command(const std::string& word) {
    for (const char* known : {"list", "comment", "test", "cat", "extract"}) {
        if (word == known) {
            return true;
        }
    }
    return false;
}

// -1 for a usage error, else the command's result.
long long dispatch(const std::vector<std::string>& args) {
    if (args.empty()) {
        return -1;
    }
    const std::string& command = args[0];
    if (!is_command(command)) {
        std::fprintf(stderr, "zipmore: unknown command \"%s\"\n", command.c_str());
        return -1;
    }
    if (args.size() == 2 && command == "list") {
        return zipmore_tool::list_command(args[1]);
    }
    if (args.size() == 2 && command == "comment") {
        return zipmore_tool::comment_command(args[1]);
    }
    if (args.size() == 2 && command == "test") {
        return zipmore_tool::test_command(args[1]);
    }
    if (args.size() == 3 && command == "cat") {
        return zipmore_tool::cat_command(args[1], args[2]);
    }
    if (args.size() == 2 && command == "extract") {
        return zipmore_tool::extract_command(args[1], ".");
    }
    if (args.size() == 4 && command == "extract" && args[1] == "-d") {
        return zipmore_tool::extract_command(args[3], args[2]);
    }
    return -1;
}

const std::string& archive_argument(const std::vector<std::string>& args) {
    return args.size() == 4 ? args[3] : args[1];
}

}  // namespace

int main(int argc, char** argv) {
    zipmore::detect_platform();
    // Past a file-size limit a write then fails with its code instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        print_usage(stdout);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("zipmore %s\n", ZIPMORE_VERSION);
        return 0;
    }
    const long long result = dispatch(args);
    if (result < 0) {
        print_usage(stderr);
        return usage_status;
    }
    std::fflush(stdout);
    if (result != 0) {
        const auto code = static_cast<std::uint32_t>(result);
        std::fprintf(stderr, "zipmore: %s: %s (code %llu)\n", archive_argument(args).c_str(),
                     zipmore::system_message(code).c_str(), result);
    }
    std::fprintf(stderr, "result: %llu\n", result);
    return result == 0 ? 0 : 1;
}
