// Replacing a file so that readers see either the old contents or the new, never a part.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Takes the next piece of a file's contents; false when it could not be written.
using ByteSink = std::function<bool(std::string_view)>;
// Produces a file's contents piece by piece into the sink; false when a piece failed.
using ContentWriter = std::function<bool(const ByteSink&)>;

// Writes `bytes` to an unnamed temporary file in the target's folder (created with its parents
// when missing), flushes it to disk and renames it over `path`. A target that is a symbolic link
// is replaced through the link, which stays; a target that exists and is not a regular file (a
// folder, a device, a FIFO) is refused. The new file gets the usual mode (0666 less the umask).
// Temporary files of earlier runs that were killed halfway ("<name>.tmp-XXXXXX" beside the
// target, or the "<name>.XXXXXX" of earlier versions, older than a minute) are removed. On failure
// the old file is untouched, nothing is left behind and `error` (when given) receives the reason.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                           std::string* error = nullptr);
// The same with contents written straight to the temporary file as they are produced, so that a
// large file needs no copy of its own in memory.
bool ReplaceFileAtomically(const std::string& path, const ContentWriter& content,
                           std::string* error = nullptr);

// The same for a file that must not exist yet: the complete file is linked in under `path` only
// when nothing is there, also when another process creates it meanwhile ("exists" otherwise).
bool CreateFileAtomically(const std::string& path, const ContentWriter& content,
                          std::string* error = nullptr);

// An output a tool was asked to write: "-" is standard output, anything else is replaced
// atomically as above.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool WriteOutputFile(const std::string& path, const ContentWriter& content,
                     std::string* error = nullptr);

// Creates a folder and every missing parent; true when it exists afterwards.
bool CreateFolders(const std::string& path);

}  // namespace platform
