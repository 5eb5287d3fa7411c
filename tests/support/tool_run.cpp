// Running the project's programs from tests without a shell.
#include "tool_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

// Runs in the child after fork, so the test process's own environment is untouched. A name mapped
// to no value is removed, not set empty.
void ApplyEnvironment(const ToolOptions& options) {
    for (const auto& [name, value] : options.environment) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
}

// Soft and hard limit both get the given size, so the child cannot raise it. A write past it
// raises SIGXFSZ or fails, and 0 leaves the inherited limit. alarm(0) cancels any alarm. When a
// real one fires, SIGALRM's default action ends the child, which RunTool reports as -1.
void ApplyLimits(const ToolOptions& options) {
    if (options.fileSizeLimit > 0) {
        const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                           static_cast<rlim_t>(options.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A pending alarm survives exec and ends a child that hangs.
    alarm(options.timeoutSeconds);
}

// The pipe ends carry O_CLOEXEC, but copies made by dup2 do not, so only standard input, output
// and error survive exec. If exec fails, _exit(127) ends the child without running the parent's
// exit handlers or flushing its buffers.
[[noreturn]] void RunChild(const std::vector<std::string>& arguments, const ToolOptions& options,
                           int input, int out, int err) {
    dup2(input, STDIN_FILENO);
    // An output file takes the pipe's place on standard output. The pipe's write end still closes
    // at exec, so the parent reads an empty ToolRun::out.
    if (!options.outputFile.empty()) {
        out = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    ApplyEnvironment(options);
    ApplyLimits(options);
    // argv borrows the strings' buffers; they stay valid until exec because arguments outlives the
    // call.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Feeds the input and drains both outputs until the child has closed them.
void Exchange(int input, int out, int err, const std::string& text, ToolRun& run) {
    // poll watches both output pipes for data and the input pipe for room. The loop runs until
    // both outputs reach end of file, so a child that fills a pipe while still reading input never
    // blocks on it.
    std::size_t written = 0;
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {input, POLLOUT, 0}};
    // With no text, the child sees end of file at once. A negative fd makes poll skip that slot.
    if (text.empty()) {
        close(input);
        fds[2].fd = -1;
    }
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 3, -1) < 0 && errno != EINTR) {
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd >= 0 && fds[i].revents != 0) {
                char chunk[4096];
                const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
                // Zero bytes is end of file. An error closes the stream as well, which ends the
                // draining of that stream.
                if (n <= 0) {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                } else {
                    (i == 0 ? run.out : run.err).append(chunk, static_cast<std::size_t>(n));
                }
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            const ssize_t n = write(input, text.data() + written, text.size() - written);
            // A partial write advances the offset. For a 100000-byte text, a first write of 65536
            // leaves 34464 for the next call. A failed write counts the rest as written, so the
            // input is closed next.
            written += n > 0 ? static_cast<std::size_t>(n) : text.size();
            if (written >= text.size()) {
                close(input);
                fds[2].fd = -1;
            }
        }
    }
    // Reached when both outputs closed before all the input was written; the input's write end is
    // closed here.
    if (fds[2].fd >= 0) {
        close(input);
    }
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& arguments, const ToolOptions& options) {
    ToolRun run;
    int input[2], out[2], err[2];
    // An empty argument list or a pipe that cannot be made gives status -1 and no output.
    if (arguments.empty() || pipe2(input, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
        pipe2(err, O_CLOEXEC) != 0) {
        return run;
    }
    // A child that stops reading its input must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const pid_t pid = fork();
    if (pid == 0) {
        RunChild(arguments, options, input[0], out[1], err[1]);
    }
    // The parent closes the child's ends; otherwise its own write ends would keep the output pipes
    // from ever reaching end of file.
    close(input[0]);
    close(out[1]);
    close(err[1]);
    Exchange(input[1], out[0], err[0], options.input, run);
    int status = 0;
    // Waiting is retried only when a signal interrupted it.
    while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal, including a timeout's alarm, or a failed fork gives -1.
    run.status = pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ToolOptions WithEnvironment(decltype(ToolOptions::environment) environment) {
    ToolOptions options;
    options.environment = std::move(environment);
    return options;
}

ToolOptions WithOutputFile(std::string path, long long fileSizeLimit) {
    ToolOptions options;
    options.outputFile = std::move(path);
    options.fileSizeLimit = fileSizeLimit;
    return options;
}

ToolOptions WithFileSizeLimit(long long bytes) {
    // An empty output path keeps standard output in the pipe, so only the size limit is set.
    return WithOutputFile({}, bytes);
}

ToolOptions WithTimeout(unsigned seconds) {
    ToolOptions options;
    options.timeoutSeconds = seconds;
    return options;
}

std::string TestDataPath(const std::string& relative) {
    const char* root = std::getenv("TINTWALL_TEST_DATA");
    // TINTWALL_TEST_DATA, when set, takes the place of the folder built in at compile time.
    return std::string(root != nullptr ? root : TINTWALL_TEST_DATA_FALLBACK) + "/" + relative;
}

std::string FindProgram(const std::string& name, const std::vector<std::string>& folders) {
    std::vector<std::string> candidates = folders;
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/bin:/bin";
    // The <= bound keeps the empty entry after a trailing colon. For "/usr/bin::/bin:" the
    // candidates are "/usr/bin", "", "/bin" and "".
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        candidates.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    // The given folders come before PATH. Empty entries are skipped, and the first executable
    // match wins.
    for (const std::string& folder : candidates) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return "";
}
