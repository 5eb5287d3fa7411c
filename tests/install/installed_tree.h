// Tintwall installed into a temporary folder through `cmake --install` with DESTDIR, once per
// test program, and a way to run commands as a user would.
#pragma once

#include <string>
#include <vector>

struct CommandRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs a shell command line; standard output and error are captured separately.
CommandRun RunCommand(const std::string& commandLine);
// The text in single quotes for the shell.
std::string ShellQuoted(const std::string& text);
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
