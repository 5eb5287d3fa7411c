// Which chosen file an install copies, and where to.
#pragma once

#include "packs/pack.h"

#include <cstdint>
#include <string>

// The path in `packFolder` (ending with "/") that installing `chosen` writes, or empty when
// nothing is to be copied: a name not ending in ".zip" (any letter case), a file that lies in
// the pack folder itself, or one that already is the target under another path (a link, a hard
// link, ".." in the path). Folders and files are compared by identity, not by text.
std::string PackInstallTarget(const std::string& chosen, const std::string& packFolder);

// The largest archive installed as a pack: far above any real pack (the bundled one is a few
// megabytes), and low enough that a mistaken choice (a disk image, a sparse file) neither fills
// the disk nor keeps the window waiting for minutes.
inline constexpr std::uint64_t kPackSizeLimit = std::uint64_t{1} << 30;

// Why `chosen` is not copied because of its size (naming the file and the limit), or empty.
std::string PackSizeProblem(const std::string& chosen);

// Why `file` is not a pack, for the user: "'FILE' is not a valid art pack: it is not a zip
// archive." (or has no [Pack] description, holds no pictures, cannot be read and why).
std::string NotAPackText(const std::string& file, const PackReading& reading);
