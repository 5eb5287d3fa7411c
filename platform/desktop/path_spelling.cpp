// Alternating spellings of one path.
#include "platform/desktop/path_spelling.h"

#include "app/foundation/text_helpers.h"

namespace platform::desktop {

std::string SpellingOtherThan(const std::string& path, const std::string& current) {
    if (current != path) {
        return path;
    }
    const std::string folder = FolderOfPath(path);
    return folder + "./" + path.substr(folder.size());
}

}  // namespace platform::desktop
