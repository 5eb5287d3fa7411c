// Path strings: root, folder part and extension, with "/" as the separator.
#include <cctype>

#include "zipmore/file.h"

namespace zipmore {

// Only a leading slash counts as a root; relative and empty paths have none.
std::string path_root(const std::string& path) {
    return !path.empty() && path.front() == '/' ? "/" : "";
}

std::string path_directory(const std::string& path) {
    // The root is stripped before the folder part is taken, so "/a/b/c.txt" gives "a/b/", and a
    // name without any slash gives "".
    const std::string rest = path.substr(path_root(path).size());
    const std::size_t last = rest.rfind('/');
    return last == std::string::npos ? "" : rest.substr(0, last + 1);
}

std::string extension(const std::string& name) {
    // Searches the whole string for the last dot and keeps the dot, lowercased: "Pic.JPG" gives
    // ".jpg".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return "";
    }
    std::string result = name.substr(dot);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

}  // namespace zipmore
