// fork and exec rather than QProcess: a QProcess ends its child when it is destroyed, and a setter
// that holds the wallpaper must outlive the call, and the program.
#include "platform/desktop/setter_process.h"

#include "platform/desktop/setter_record.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace platform::desktop {
namespace {

constexpr std::chrono::milliseconds kPollInterval(20);
constexpr std::chrono::milliseconds kGraceBeforeKill(500);

// Closes a descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = -1;
    }

  private:
    int fd_;
};

// In the child between fork and exec: only async-signal-safe calls. The exec failure's errno goes
// back through `status`, which closes on a successful exec.
[[noreturn]] void ExecSetter(const std::vector<char*>& argv, int errors, int status) {
    ::setsid();
    const int nothing = ::open("/dev/null", O_RDWR);
    ::dup2(nothing, STDIN_FILENO);
    ::dup2(nothing, STDOUT_FILENO);
    ::dup2(errors, STDERR_FILENO);
    ::signal(SIGPIPE, SIG_DFL);
    ::execvp(argv[0], argv.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(status, &error, sizeof error);
    ::_exit(127);
}

// The errno of a failed exec, or 0 once the exec happened.
int ExecError(int status) {
    int error = 0;
    ssize_t count;
    do {
        count = ::read(status, &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    return count == sizeof error ? error : 0;
}

// The first bytes of the error output; a setter that keeps running may go on writing there, into
// an anonymous file that disappears with its last holder.
std::string ReadErrors(int errors) {
    std::string text(kSetterErrorCap, '\0');
    const ssize_t count = ::pread(errors, text.data(), text.size(), 0);
    text.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return text;
}

SetterRun WaitUntilSettled(pid_t child, std::chrono::milliseconds settle) {
    SetterRun run;
    const auto deadline = std::chrono::steady_clock::now() + settle;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            run.state = WIFEXITED(status) ? SetterRun::State::Exited : SetterRun::State::Crashed;
            run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
            return run;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            run.state = SetterRun::State::StillRunning;
            run.group = child;
            return run;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

SetterRun StartSetter(const std::string& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds settle) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const Descriptor errors(::memfd_create("wallpaper-command-errors", MFD_CLOEXEC));
    int statusPipe[2];
    if (errors.get() < 0 || ::pipe2(statusPipe, O_CLOEXEC) != 0) {
        return {};
    }
    Descriptor statusRead(statusPipe[0]);
    Descriptor statusWrite(statusPipe[1]);
    const pid_t child = ::fork();
    if (child < 0) {
        return {};
    }
    if (child == 0) {
        ExecSetter(argv, errors.get(), statusWrite.get());
    }
    statusWrite.reset();
    if (ExecError(statusRead.get()) != 0) {
        ::waitpid(child, nullptr, 0);
        return {};
    }
    SetterRun run = WaitUntilSettled(child, settle);
    run.errors = ReadErrors(errors.get());
    return run;
}

void EndSetter(pid_t group) {
    if (group <= 0) {
        return;
    }
    ::kill(-group, SIGTERM);
    // A setter this process started is collected; one an earlier process started is watched.
    const auto deadline = std::chrono::steady_clock::now() + kGraceBeforeKill;
    while (::waitpid(group, nullptr, WNOHANG) == 0 || IsProcessRunning(group)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    // Whatever the setter started in its group goes with it, and so does a setter that ignored
    // the request.
    ::kill(-group, SIGKILL);
    ::waitpid(group, nullptr, WNOHANG);
}

}  // namespace platform::desktop
