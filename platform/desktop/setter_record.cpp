// The record is one line, "PID START", START being the process's start time in clock ticks after
// boot (field 22 of /proc/PID/stat), in $XDG_RUNTIME_DIR, which only the user can write.
#include "platform/desktop/setter_record.h"

#include "platform/system/atomic_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace platform::desktop {
namespace {

constexpr const char* kRecordName = "tintwall-wallpaper-setter";

std::string RecordPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') {
        return "";
    }
    return std::string(runtime) + "/" + kRecordName;
}

struct ProcessStatus {
    char state = 0;
    long long group = 0;
    unsigned long long startTime = 0;
};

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

}  // namespace

bool IsProcessRunning(pid_t pid) {
    const std::optional<ProcessStatus> status = ReadStatus(pid);
    return status && status->state != 'Z' && status->state != 'X';
}

pid_t RecordedSetter() {
    const std::string path = RecordPath();
    std::ifstream file(path);
    long long pid = 0;
    unsigned long long startTime = 0;
    if (path.empty() || !(file >> pid >> startTime) || pid <= 0) {
        return 0;
    }
    const std::optional<ProcessStatus> status = ReadStatus(static_cast<pid_t>(pid));
    const bool same = status && status->group == pid && status->startTime == startTime &&
                      status->state != 'Z' && status->state != 'X';
    return same ? static_cast<pid_t>(pid) : 0;
}

void RecordSetter(pid_t group) {
    const std::string path = RecordPath();
    if (path.empty()) {
        return;
    }
    const std::optional<ProcessStatus> status = ReadStatus(group);
    if (group <= 0 || !status) {
        std::remove(path.c_str());
        return;
    }
    // A record that cannot be written only means a later process will not find the setter.
    platform::ReplaceFileAtomically(
        path, std::to_string(group) + " " + std::to_string(status->startTime) + "\n");
}

}  // namespace platform::desktop
