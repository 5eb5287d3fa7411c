// Child processes for the desktop tests.
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace {

// Builds the child's environment as NAME=VALUE lines. The test process's variables come first, and
// any entry of `extra` with the same name replaces them. Entries without '=' are dropped, and the
// map sorts the result by name.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            merged[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : extra) {
        merged[name] = value;
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : merged) {
        lines.push_back(name + "=" + value);
    }
    return lines;
}

// Returns pointers into `texts`, followed by the nullptr terminator that execve needs. They stay
// valid only while `texts` lives and is not resized.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment, int inheritedFd) {
    std::vector<std::string> argv = arguments;
    // Everything execve needs is built before fork, so the child makes only system calls between
    // fork and execve.
    std::vector<std::string> envp = MergedEnvironment(environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(envp);
    pid_ = fork();
    // The parent returns here, and so does a failed fork, whose -1 leaves started() false.
    if (pid_ != 0) {
        return;
    }
    // The child gets its own process group, numbered by its pid, so the destructor's kill(-pid_)
    // reaches everything it starts.
    setpgid(0, 0);
    // The child is killed as soon as its parent dies, so it cannot outlive a crashed test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (inheritedFd >= 0) {
        // Clears close-on-exec so the descriptor survives execve.
        fcntl(inheritedFd, F_SETFD, 0);
    }
    // execve does no PATH search, so arguments[0] must already be a path.
    execve(argvPointers[0], argvPointers.data(), envPointers.data());
    // Reached only when execve failed. _exit skips the copied parent's exit handlers and buffered
    // output.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0 || reaped_) {
        return;
    }
    // The whole group is asked to end first. If running() has not reaped the leader within 3 s,
    // the group is killed and the leader collected with a blocking wait.
    kill(-pid_, SIGTERM);
    if (!WaitUntil([this] { return !running(); }, std::chrono::seconds(3))) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::running() {
    if (pid_ <= 0 || reaped_) {
        return false;
    }
    // WNOHANG returns 0 while the child runs. reaped_ latches, so status_ is kept and waitpid is
    // never called again on a pid that may be reused.
    reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
    return !reaped_;
}

int ChildProcess::exitCode() const {
    // For example, exit(3) gives 3, while a child ended by SIGTERM gives -1.
    return reaped_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // A last check, so a condition that became true during the final sleep still counts.
            return condition();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string ReadLineFrom(int fd, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    // Reads one byte at a time, so nothing past the newline is taken from the pipe.
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waiting{fd, POLLIN, 0};
        // Timeout, a poll error, EOF or a failed read all give "", as does a bare "\n".
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return "";
        }
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            return "";
        }
        line += c;
    }
    line.pop_back();
    return line;
}
