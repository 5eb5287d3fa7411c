// Two spellings of one file path, so that a desktop that ignores a setting rewritten with the
// value it already holds sees a new value on every refresh and reloads the picture.
#pragma once

#include <string>

namespace platform::desktop {

// `path` itself, or the same file as ".../folder/./name" when `current` already holds `path`.
std::string SpellingOtherThan(const std::string& path, const std::string& current);

}  // namespace platform::desktop
