// The user's base folders as the XDG base-directory rules give them, and the executable's path.
#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME, else $HOME/.config; ending with "/"; empty when neither is known.
std::string ConfigHome();
// $XDG_DATA_HOME, else $HOME/.local/share; ending with "/"; empty when neither is known.
std::string DataHome();
// The full path of the running executable; empty when the system does not tell.
std::string ExecutablePath();
// `path` with a "/" added when it does not end with one (the empty text stays empty).
std::string WithTrailingSlash(std::string path);

}  // namespace platform
