// Several spellings of one file path, so that a desktop that ignores a setting rewritten with the
// value it already holds, or that keeps a copy of the picture keyed by the path it was given, sees
// a new value on every refresh and loads the rewritten picture.
#pragma once

#include <string>
#include <vector>

namespace platform::desktop {

// `path` itself, or the same file as ".../folder/./name" when `current` already holds `path`.
std::string SpellingOtherThan(const std::string& path, const std::string& current);

// The first of `path`, ".../folder/./name" and ".../folder/././name" that none of `texts` holds,
// whole or as part of it; two texts leave one of the three free.
std::string SpellingNotIn(const std::string& path, const std::vector<std::string>& texts);

}  // namespace platform::desktop
