// tintwallctl compose: one exposition from a picture file, without any window.
#include "command.h"
#include "compose_arguments.h"
#include "compose_exposition.h"
#include "language.h"

#include "app/foundation/product.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace tintwallctl {
namespace {

int RunCompose(const std::vector<std::string>& list) {
    Product.Fill();
    ComposeArguments arguments;
    try {
        // UsageError derives from std::runtime_error, so its handler must come before the general
        // one to add the usage line.
        arguments = ParseComposeArguments(list);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n%s\n", error.what(),
                     Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: %1"),
                         {std::string("tintwallctl compose ") + kComposeUsage})
                         .c_str());
        // Wrong arguments exit with 2; an unreadable stored option and later failures exit with 1.
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
    ChoosePlatform(arguments);
    std::optional<platform::Picture> started;
    try {
        started = StartDecodingEarly(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
    // Qt needs argc and argv to outlive the application; passing only the program's name keeps the
    // subcommand's arguments out of Qt's own option parsing.
    static int argc = 1;
    static char name[] = "tintwallctl";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    SpeakInApplication();
    try {
        return ComposeExposition(arguments, std::move(started), SessionDesktop());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl compose: %s\n", error.what());
        return 1;
    }
}

// Registered at program start; ComposeHelp is called only when help is asked for, once the
// language is known.
const CommandEntry kCompose("compose", kComposeUsage, RunCompose, ComposeHelp);

}  // namespace
}  // namespace tintwallctl
