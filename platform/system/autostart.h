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

// Removes the entry; a missing entry is not an error.
bool RemoveAutostartEntry(const std::string& programName);

}  // namespace platform
