// The temporary install shared by the install tests.
#include "installed_tree.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "temp_home.h"

namespace fs = std::filesystem;

CommandRun RunCommand(const std::string& commandLine) {
    char errPattern[] = "/tmp/tintwall-install-err-XXXXXX";
    const int errFile = mkstemp(errPattern);
    CommandRun run;
    if (errFile < 0) {
        ADD_FAILURE() << "cannot create a temporary file";
        return run;
    }
    ::close(errFile);
    const std::string full = "(" + commandLine + ") 2>" + errPattern + " </dev/null";
    FILE* pipe = ::popen(full.c_str(), "r");
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, n);
    }
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ReadWholeFile(errPattern);
    fs::remove(errPattern);
    return run;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

bool HasProgram(const std::string& name) {
    return RunCommand("command -v " + ShellQuoted(name)).status == 0;
}

const InstalledTree& InstalledTree::Get() {
    static const InstalledTree tree;
    return tree;
}

InstalledTree::InstalledTree() {
    std::string pattern = (fs::temp_directory_path() / "tintwall-install-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return;
    }
    destdir_ = fs::canonical(pattern).string();
    prefix_ = destdir_ + "/usr/";
    const CommandRun install = RunCommand("DESTDIR=" + ShellQuoted(destdir_) + " cmake --install " +
                                          ShellQuoted(TINTWALL_BUILD_DIR) + " --prefix /usr");
    EXPECT_EQ(install.status, 0) << install.out << install.err;
}

InstalledTree::~InstalledTree() {
    std::error_code ignored;
    fs::remove_all(destdir_, ignored);
}

std::vector<std::string> InstalledTree::files() const {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(prefix_, error)) {
        if (entry.is_regular_file()) {
            found.push_back(fs::relative(entry.path(), prefix_).string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
