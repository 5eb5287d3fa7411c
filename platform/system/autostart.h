// Starting the program at log-on: the XDG autostart entry.
#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME/autostart/<name in lower case>.desktop
std::string AutostartFilePath(const std::string& programName);

// Writes the entry that starts `executablePath` (quoted) followed by " " and `argument`.
// False when it cannot be written.
bool WriteAutostartEntry(const std::string& programName, const std::string& executablePath,
                         const std::string& argument);

// True when `executablePath` is a program in a build folder, not an installed one: its folder or
// the one above holds CMakeCache.txt.
bool IsInBuildFolder(const std::string& executablePath);

// Removes the entry; a missing entry is not an error.
bool RemoveAutostartEntry(const std::string& programName);

}  // namespace platform
