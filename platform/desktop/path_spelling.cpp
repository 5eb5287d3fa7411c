// Other spellings of one path.
#include "platform/desktop/path_spelling.h"

#include "app/foundation/text_helpers.h"

#include <algorithm>

namespace platform::desktop {
namespace {

// The path with `steps` "./" between its folder and its name.
std::string SpellingWithSteps(const std::string& path, int steps) {
    // With 0 steps, the result is the folder followed by the rest of `path`.
    const std::string folder = FolderOfPath(path);
    std::string spelling = folder;
    for (int step = 0; step < steps; ++step) {
        spelling += "./";
    }
    return spelling + path.substr(folder.size());
}

}  // namespace

std::string SpellingOtherThan(const std::string& path, const std::string& current) {
    // Any `current` other than `path`, including an empty one, gets `path` itself back.
    return current != path ? path : SpellingWithSteps(path, 1);
}

std::string SpellingNotIn(const std::string& path, const std::vector<std::string>& texts) {
    constexpr int kSpellings = 3;
    // Only the 0-step and 1-step spellings are tested. When both are held, the 2-step spelling is
    // returned without a test.
    for (int steps = 0; steps < kSpellings - 1; ++steps) {
        const std::string spelling = SpellingWithSteps(path, steps);
        const bool held = std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            // Matching is by containment, not equality: a text "/d/p.png.bak" counts as holding
            // "/d/p.png".
            return text.find(spelling) != std::string::npos;
        });
        if (!held) {
            return spelling;
        }
    }
    return SpellingWithSteps(path, kSpellings - 1);
}

}  // namespace platform::desktop
