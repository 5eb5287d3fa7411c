// The user's pack folder, created on first use and seeded once with the packs that ship with
// the program.
#pragma once

#include <string>
#include <vector>

namespace platform {

// When `folder` does not exist yet, creates it and copies every file of `seedFiles` (paths that
// Qt can open, compiled-in resources included) into it. An existing folder is left as it is, so
// packs the user removed do not come back. False when the folder could not be created or a seed
// could not be copied.
bool PreparePackFolder(const std::string& folder, const std::vector<std::string>& seedFiles);

}  // namespace platform
