// The user's pack folder, created on first use and seeded with the packs that ship with the
// program; a seeded copy the user has not changed follows newer versions of its pack.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Brings `folder` up to date with `seedFiles` (paths that Qt can open, compiled-in resources
// included), remembering in the settings the content of each copy it made:
// - a folder that does not exist yet is created and receives every seed;
// - a seeded copy whose content is still the one remembered is replaced by a newer seed (its
//   settings key, and so its current picture, stays: the file name is the same);
// - a copy the user changed or removed is left as it is, and a file of the user's under a seed's
//   name is never touched;
// - a seed not met before is added to a folder this rule has seeded.
// False when the folder could not be created or a seed could not be read or copied.
bool PreparePackFolder(const std::string& folder, const std::vector<std::string>& seedFiles);

}  // namespace platform
