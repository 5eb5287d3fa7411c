// File fingerprints from the file system's status.
#include "platform/system/file_fingerprint.h"

#include <chrono>
#include <sstream>

#include <sys/stat.h>

namespace platform {
namespace {

// Two seconds in nanoseconds: a file written less than this long before now does not count as
// settled.
constexpr std::int64_t kSettledNs = 2'000'000'000;

// Whole seconds are scaled to nanoseconds before the nanosecond part is added, so tv_sec 3 and
// tv_nsec 5 give 3000000005.
std::int64_t Nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// Wall-clock time, the same clock stat's timestamps use, so the subtraction below compares like
// with like.
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::optional<FileFingerprint> SettledFingerprint(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    FileFingerprint fingerprint{static_cast<std::uint64_t>(status.st_size), status.st_ino,
                                Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
    // A file written 1.5 s ago gives 1.5e9 < 2e9 and so nothing; a modification time in the future
    // gives a negative difference and also nothing.
    if (NowNs() - fingerprint.modifiedNs < kSettledNs) {
        return std::nullopt;
    }
    return fingerprint;
}

std::string FingerprintText(const FileFingerprint& fingerprint) {
    return std::to_string(fingerprint.size) + " " + std::to_string(fingerprint.inode) + " " +
           std::to_string(fingerprint.modifiedNs) + " " + std::to_string(fingerprint.changedNs);
}

std::optional<FileFingerprint> ParseFingerprint(const std::string& text) {
    std::istringstream in(text);
    FileFingerprint fingerprint;
    // All four numbers must parse and only whitespace may follow them, so "1 2 3 4 x" is refused.
    if (!(in >> fingerprint.size >> fingerprint.inode >> fingerprint.modifiedNs >>
          fingerprint.changedNs) ||
        !(in >> std::ws).eof()) {
        return std::nullopt;
    }
    return fingerprint;
}

}  // namespace platform
