// The subcommands of tintwallctl: each source file registers one with a static CommandEntry.
#pragma once

#include <string>
#include <vector>

namespace tintwallctl {

// Runs a subcommand with the arguments after its name; returns the process exit status.
using CommandFunction = int (*)(const std::vector<std::string>& arguments);

struct Command {
    std::string name;
    std::string usage;  // one line: the arguments after the name
    CommandFunction run;
};

// Registers a subcommand when constructed (at program start).
class CommandEntry {
  public:
    CommandEntry(std::string name, std::string usage, CommandFunction run);
};

const std::vector<Command>& Commands();

}  // namespace tintwallctl
