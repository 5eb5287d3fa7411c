// The subcommands of tintwallctl: each source file registers one with a static CommandEntry.
#pragma once

#include <string>
#include <vector>

namespace tintwallctl {

// Runs a subcommand with the arguments after its name; returns the process exit status.
using CommandFunction = int (*)(const std::vector<std::string>& arguments);
// What the command does and what each option's values mean, in the user's language: made when
// asked, since commands register before the language is known.
using HelpFunction = std::string (*)();

struct Command {
    std::string name;
    std::string usage;  // one line: the arguments after the name
    CommandFunction run;
    HelpFunction help;  // none for a command its usage line explains
};

// Registers a subcommand when constructed (at program start).
class CommandEntry {
  public:
    CommandEntry(std::string name, std::string usage, CommandFunction run,
                 HelpFunction help = nullptr);
};

const std::vector<Command>& Commands();

// "%n picture(s)" for SayCounted: how every subcommand counts pictures.
extern const char* const kPictureCount;

// Texts from archives and file names may hold anything; control characters reach a terminal
// escaped (as "\x1b").
std::string Printable(const std::string& text);

}  // namespace tintwallctl
