// Replacing a file so that readers see either the old contents or the new, never a part.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to a temporary file in the target's folder (created with its parents when
// missing), flushes it to disk and renames it over `path`. On failure the old file is untouched,
// the temporary file is removed and `error` (when given) receives the system's reason.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                           std::string* error = nullptr);

// Creates a folder and every missing parent; true when it exists afterwards.
bool CreateFolders(const std::string& path);

}  // namespace platform
