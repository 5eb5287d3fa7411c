// Tintwall installed into a temporary folder through `cmake --install` with DESTDIR, once per
// test program, and a way to run commands as a user would.
#pragma once

#include <string>
#include <vector>

#include "tool_run.h"

// Runs the program arguments[0], a path or a name looked up on the PATH, with no shell between.
ToolRun RunProgram(std::vector<std::string> arguments, const ToolOptions& options = {});
// Whether a program of that name is on the PATH.
bool HasProgram(const std::string& name);

// The install, made on first use: the prefix is /usr below a temporary DESTDIR.
class InstalledTree {
  public:
    static const InstalledTree& Get();
    ~InstalledTree();

    // The DESTDIR folder: the root of the installed tree.
    const std::string& destdir() const { return destdir_; }
    // The installed prefix, DESTDIR included, ending with "/".
    const std::string& prefix() const { return prefix_; }
    // Every regular file below the prefix, relative to it, sorted.
    std::vector<std::string> files() const;

  private:
    InstalledTree();
    std::string destdir_;
    std::string prefix_;
};
