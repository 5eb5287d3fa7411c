// The record is one line, "PID START EXECUTABLE": START is the process's start time in clock
// ticks after boot (field 22 of /proc/PID/stat), EXECUTABLE the file it runs (/proc/PID/exe), to
// the end of the line. It lives in the private runtime folder, which only the user can write, and
// is never read or written through a link.
#include "platform/desktop/setter_record.h"

#include "platform/system/atomic_file.h"
#include "platform/system/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace platform::desktop {
namespace {

constexpr const char* kRecordName = "wallpaper-setter";
constexpr std::size_t kRecordCap = 8192;

struct ProcessStatus {
    char state = 0;
    long long group = 0;
    unsigned long long startTime = 0;
};

struct Record {
    long long pid = 0;
    unsigned long long startTime = 0;
    std::string executable;
};

// Empty when there is no private runtime folder: a record in a folder others can write could
// name any process of the user's.
std::string RecordPath() {
    try {
        const std::string folder = platform::RuntimeFolder();
        platform::MakePrivateFolder(folder);
        return folder + kRecordName;
    } catch (const std::exception&) {
        return "";
    }
}

// Fields of /proc/PID/stat after the command name, which may itself hold spaces and brackets.
std::optional<ProcessStatus> ReadStatus(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(file, line)) {
        return std::nullopt;
    }
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    ProcessStatus status;
    long long parent = 0;
    fields >> status.state >> parent >> status.group;
    std::string skipped;
    // Fields 6 to 21 lie between the group (5) and the start time (22).
    for (int field = 6; field <= 21; ++field) {
        fields >> skipped;
    }
    fields >> status.startTime;
    if (!fields) {
        return std::nullopt;
    }
    return status;
}

// The file the process runs; empty when it cannot be read (another user's process, gone).
std::string Executable(pid_t pid) {
    std::string target(4096, '\0');
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return target;
}

bool RunsAsThisUser(pid_t pid) {
    struct stat status {};
    const std::string folder = "/proc/" + std::to_string(pid);
    return ::stat(folder.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

// The record's text, read without following a link and only from a regular file of this user.
std::string ReadRecordText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    std::string text(kRecordCap, '\0');
    struct stat status {};
    ssize_t length = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
        length = ::read(fd, text.data(), text.size());
    }
    ::close(fd);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

std::optional<Record> ReadRecord(const std::string& path) {
    std::istringstream line(ReadRecordText(path));
    Record record;
    if (!(line >> record.pid >> record.startTime) || record.pid <= 0 || line.get() != ' ' ||
        !std::getline(line, record.executable) || record.executable.empty()) {
        return std::nullopt;
    }
    return record;
}

// Whether the recorded process still runs as this user's, leads its group and is the very
// process recorded: same start time (a reused process number is another process) and same file.
bool StillOurs(const Record& record) {
    const auto pid = static_cast<pid_t>(record.pid);
    const std::optional<ProcessStatus> status = ReadStatus(pid);
    return status && status->group == record.pid && status->startTime == record.startTime &&
           status->state != 'Z' && status->state != 'X' && RunsAsThisUser(pid) &&
           Executable(pid) == record.executable;
}

// A link in the record's place is taken away, not written through.
void RemoveLinkAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        ::unlink(path.c_str());
    }
}

}  // namespace

bool IsProcessRunning(pid_t pid) {
    const std::optional<ProcessStatus> status = ReadStatus(pid);
    return status && status->state != 'Z' && status->state != 'X';
}

pid_t RecordedSetter() {
    const std::string path = RecordPath();
    const std::optional<Record> record = path.empty() ? std::nullopt : ReadRecord(path);
    return record && StillOurs(*record) ? static_cast<pid_t>(record->pid) : 0;
}

void RecordSetter(pid_t group) {
    const std::string path = RecordPath();
    if (path.empty()) {
        return;
    }
    const std::optional<ProcessStatus> status = ReadStatus(group);
    const std::string executable = group > 0 ? Executable(group) : "";
    RemoveLinkAt(path);
    if (group <= 0 || !status || executable.empty()) {
        std::remove(path.c_str());
        return;
    }
    // A record that cannot be written only means a later process will not find the setter.
    platform::ReplaceFileAtomically(
        path,
        std::to_string(group) + " " + std::to_string(status->startTime) + " " + executable + "\n");
}

}  // namespace platform::desktop
