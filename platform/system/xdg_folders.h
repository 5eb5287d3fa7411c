// The user's base folders as the XDG base-directory rules give them, and the executable's path.
#pragma once

#include <string>

namespace platform {

// $HOME when it is an absolute path, else the home folder of the password database; ending with
// "/"; empty when neither is known. A relative path is never used.
std::string HomeFolder();
// $XDG_CONFIG_HOME when absolute, else HomeFolder()/.config; ending with "/"; empty when neither
// is known.
std::string ConfigHome();
// $XDG_DATA_HOME when absolute, else HomeFolder()/.local/share; ending with "/"; empty when
// neither is known.
std::string DataHome();
// The full path of the running executable; empty when the system does not tell. After the file
// was replaced while running (an upgrade), the installed program's path.
std::string ExecutablePath();
// The path the system gives for the running executable, `linkTarget`, as the installed program's
// path: the system's " (deleted)" mark is dropped when a program was installed in its place, and
// the result is empty when the program is gone.
std::string InstalledExecutablePath(const std::string& linkTarget);
// `path` with a "/" added when it does not end with one (the empty text stays empty).
std::string WithTrailingSlash(std::string path);

}  // namespace platform
