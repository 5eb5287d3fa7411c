// Alternating spellings of one path.
#include "platform/desktop/path_spelling.h"

namespace platform::desktop {

std::string SpellingOtherThan(const std::string& path, const std::string& current) {
    if (current != path) {
        return path;
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return "./" + path;
    }
    return path.substr(0, slash + 1) + "./" + path.substr(slash + 1);
}

}  // namespace platform::desktop
