// tintwallctl: Tintwall's engine, packs and desktop from the command line, without a window.
#include "command.h"

#include <cstdio>

namespace tintwallctl {
namespace {

std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

void PrintUsage() {
    std::fprintf(stderr, "usage: tintwallctl COMMAND [ARGUMENTS]\n");
    for (const Command& command : Commands()) {
        std::fprintf(stderr, "  tintwallctl %s %s\n", command.name.c_str(), command.usage.c_str());
    }
}

}  // namespace

CommandEntry::CommandEntry(std::string name, std::string usage, CommandFunction run) {
    Registry().push_back(Command{std::move(name), std::move(usage), run});
}

const std::vector<Command>& Commands() {
    return Registry();
}

}  // namespace tintwallctl

int main(int argc, char** argv) {
    using namespace tintwallctl;
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    const std::string name = argv[1];
    for (const Command& command : Commands()) {
        if (command.name == name) {
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    std::fprintf(stderr, "tintwallctl: unknown command '%s'\n", name.c_str());
    PrintUsage();
    return 2;
}
