// Running the project's programs from tests: an argument vector in, exit status and both output
// streams out, with no shell in between to re-split or re-quote anything.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ToolRun {
    // The exit status, or -1 when the program did not exit normally (a signal, not started).
    int status = -1;
    std::string out;
    std::string err;
};

struct ToolOptions {
    // Variables set (a value) or removed (no value) for the child; the rest is inherited.
    std::map<std::string, std::optional<std::string>> environment;
    // What the child reads on standard input; it sees end of file after it.
    std::string input;
    // A file (created or emptied) that takes standard output instead of ToolRun::out.
    std::string outputFile;
    // The largest file the child may write, in bytes; 0 for no limit.
    long long fileSizeLimit = 0;
    // Seconds after which the child is ended (status -1); 0 waits for ever.
    unsigned timeoutSeconds = 0;
};

// Options with one setting each, for the usual cases.
ToolOptions WithEnvironment(decltype(ToolOptions::environment) environment);
ToolOptions WithOutputFile(std::string path, long long fileSizeLimit = 0);
ToolOptions WithFileSizeLimit(long long bytes);
ToolOptions WithTimeout(unsigned seconds);

// Runs arguments[0] (a path) with the arguments and waits for it to end.
ToolRun RunTool(const std::vector<std::string>& arguments, const ToolOptions& options = {});

// The program's absolute path from PATH or one of `folders`; empty when it is not installed.
std::string FindProgram(const std::string& name, const std::vector<std::string>& folders = {});

// A file of the tests' data folder (tests/data/), given relative to it.
std::string TestDataPath(const std::string& relative);
