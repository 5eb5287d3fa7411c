// tintwallctl: Tintwall's engine, packs and desktop from the command line, without a window.
#include "command.h"
#include "language.h"

#include <QtGlobal>

#include <csignal>
#include <cstdio>

namespace tintwallctl {
namespace {

// A function-local static is built on first use. That lets CommandEntry objects constructed during
// static initialization in any file register into it, whatever order those files initialize in.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

void PrintUsage(std::FILE* stream) {
    std::fprintf(
        stream, "%s\n",
        Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: tintwallctl COMMAND [ARGUMENTS]")).c_str());
    for (const Command& command : Commands()) {
        std::fprintf(stream, "  tintwallctl %s %s\n", command.name.c_str(),
                     Say(command.usage.c_str()).c_str());
    }
}

bool AsksForHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

}  // namespace

// Each command file defines one namespace-scope CommandEntry, and constructing it appends the
// command. Registration order is therefore the order PrintUsage lists them and the order main
// searches.
CommandEntry::CommandEntry(std::string name, std::string usage, CommandFunction run,
                           HelpFunction help) {
    Registry().push_back(Command{std::move(name), std::move(usage), run, help});
}

const std::vector<Command>& Commands() {
    return Registry();
}

}  // namespace tintwallctl

int main(int argc, char** argv) {
    using namespace tintwallctl;
    // Past a file-size limit a write then fails and is reported instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    LoadLanguage();
    // No command name at all is a usage error: the list goes to standard error and the status is
    // 2, as for an unknown command.
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    const std::string name = argv[1];
    if (AsksForHelp(name) || name == "help") {
        PrintUsage(stdout);
        return 0;
    }
    // The first registered command with the name runs, given everything after the name.
    for (const Command& command : Commands()) {
        if (command.name != name) {
            continue;
        }
        const std::vector<std::string> arguments(argv + 2, argv + argc);
        // Only the first argument after the name is checked here. A command may look further
        // itself, as pack does with every argument.
        if (!arguments.empty() && AsksForHelp(arguments.front())) {
            std::printf("%s\n%s",
                        Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: %1"),
                            {"tintwallctl " + name + " " + Say(command.usage.c_str())})
                            .c_str(),
                        command.help == nullptr ? "" : command.help().c_str());
            return 0;
        }
        return command.run(arguments);
    }
    std::fprintf(
        stderr, "%s\n",
        Say(QT_TRANSLATE_NOOP("tintwallctl", "tintwallctl: unknown command '%1'"), {name}).c_str());
    PrintUsage(stderr);
    return 2;
}
