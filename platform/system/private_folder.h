// The per-user runtime folder where the running program keeps its socket, its start-up lock and
// the desktop backends their links: private to the user, so nobody else can plant or read there.
#pragma once

#include <string>
#include <vector>

namespace platform {

// $XDG_RUNTIME_DIR/tintwall/, else $XDG_CACHE_HOME/tintwall/run/ (the cache folder defaulting to
// ~/.cache/, the home folder to the password database's); ends with "/" and is always absolute.
// Throws std::runtime_error when no absolute base folder is known. Nothing is created.
std::string RuntimeFolder();

// Where a running program of this user may listen: RuntimeFolder(), and when XDG_RUNTIME_DIR is
// not set (cron, a terminal outside the session) also the session's /run/user/UID/tintwall/ when
// it exists.
std::vector<std::string> RunningProgramFolders();

// Creates `folder` (absolute, ending with "/") and its missing parents with mode 0700, then
// checks that it is a real folder (not a link) owned by this user with mode 0700. Throws
// std::runtime_error naming the folder when it cannot be made or is not private.
void MakePrivateFolder(const std::string& folder);

}  // namespace platform
