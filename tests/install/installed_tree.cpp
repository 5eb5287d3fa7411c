// The temporary install shared by the install tests.
#include "installed_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "temp_home.h"

namespace fs = std::filesystem;

// A first argument with no slash is a bare name, so it is replaced by the path FindProgram gives;
// a first argument holding a slash is run as given.
ToolRun RunProgram(std::vector<std::string> arguments, const ToolOptions& options) {
    if (!arguments.empty() && arguments.front().find('/') == std::string::npos) {
        arguments.front() = FindProgram(arguments.front());
    }
    return RunTool(arguments, options);
}

bool HasProgram(const std::string& name) {
    return !FindProgram(name).empty();
}

const InstalledTree& InstalledTree::Get() {
    // The tree is built on the first call only and destroyed at program exit, when its destructor
    // removes the whole temporary install.
    static const InstalledTree tree;
    return tree;
}

InstalledTree::InstalledTree() {
    std::string pattern = (fs::temp_directory_path() / "tintwall-install-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, which is why the string's own data is
    // passed and why pattern then names the new folder.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return;
    }
    destdir_ = fs::canonical(pattern).string();
    prefix_ = destdir_ + "/usr/";
    // With --prefix /usr and DESTDIR set, cmake writes every file below destdir_ + "/usr/", which
    // is prefix_.
    const ToolRun install =
        RunProgram({"cmake", "--install", TINTWALL_BUILD_DIR, "--prefix", "/usr"},
                   WithEnvironment({{"DESTDIR", destdir_}}));
    EXPECT_EQ(install.status, 0) << install.out << install.err;
}

InstalledTree::~InstalledTree() {
    std::error_code ignored;
    fs::remove_all(destdir_, ignored);
}

std::vector<std::string> InstalledTree::files() const {
    std::vector<std::string> found;
    std::error_code error;
    // The error_code form makes a missing prefix give an empty list instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(prefix_, error)) {
        if (entry.is_regular_file()) {
            found.push_back(fs::relative(entry.path(), prefix_).string());
        }
    }
    // Sorted so the list compares equal, entry for entry, to PackagedFiles, which sorts the same
    // way.
    std::sort(found.begin(), found.end());
    return found;
}
