// What tells a file's content apart without reading it: its size, its inode and the times of its
// last change. A file whose fingerprint is unchanged still holds the content it held then, unless
// it was written again within the timestamps' resolution of that moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct FileFingerprint {
    std::uint64_t size = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNs = 0;  // content last written
    std::int64_t changedNs = 0;   // content or attributes last changed (cannot be set back)
    bool operator==(const FileFingerprint&) const = default;
};

// The fingerprint of the regular file at `path`; nothing when there is none, or when its content
// was written so recently (within two seconds) that another write in the same timestamp tick
// could follow unseen.
std::optional<FileFingerprint> SettledFingerprint(const std::string& path);

// As text ("SIZE INODE MODIFIED CHANGED") and back; nothing for text that is not one.
std::string FingerprintText(const FileFingerprint& fingerprint);
std::optional<FileFingerprint> ParseFingerprint(const std::string& text);

}  // namespace platform
