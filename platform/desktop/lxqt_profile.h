// Which settings profile LXQt's running desktop manager uses: its settings, its picture cache and
// the wallpaper it was given last are kept per profile.
#pragma once

#include <string>

namespace platform::desktop {

// The profile of the desktop manager `program` (the executable's full path) that runs the desktop
// as this user, read from the process table under `processes`: its `--profile` (or `-p`), or
// "default" when it was started without one. Empty when no such process runs.
std::string RunningDesktopProfile(const std::string& program,
                                  const std::string& processes = "/proc/");

}  // namespace platform::desktop
