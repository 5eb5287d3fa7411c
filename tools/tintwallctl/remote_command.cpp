// `tintwallctl show|refresh|random|next|back|quit`: the tray menu's actions, run by the running
// program through its socket. Prints the program's answer; "error TEXT" goes to standard error.
#include "command.h"
#include "language.h"

#include "platform/instance/remote_protocol.h"
#include "platform/instance/request_client.h"
#include "platform/system/private_folder.h"

#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <exception>

namespace tintwallctl {
namespace {

// A refresh composes a whole exposition at idle priority before the program answers.
constexpr auto kAnswerTimeout = std::chrono::seconds(60);

// Turns one answer line from the program into an exit status: ok prints "ok" and gives 0, while
// anything else prints the answer's text to standard error and gives 1.
int Report(const std::string& line) {
    const platform::RemoteAnswer answer = platform::RemoteAnswer::FromLine(line);
    if (answer.ok) {
        std::printf("ok\n");
        return 0;
    }
    std::fprintf(stderr, "tintwallctl: %s\n", answer.text.c_str());
    return 1;
}

int Send(platform::RequestKind kind, const std::vector<std::string>& arguments) {
    // The request line is built before the arguments are checked, so the usage message spells the
    // command as the protocol does, e.g. "tintwallctl next".
    const std::string request = platform::RequestLine({kind, ""});
    // These commands take no arguments; any extra one is a usage error with status 2, and nothing
    // is sent.
    if (!arguments.empty()) {
        std::fprintf(
            stderr, "%s\n",
            Say(QT_TRANSLATE_NOOP("tintwallctl", "usage: %1"), {"tintwallctl " + request}).c_str());
        return 2;
    }
    try {
        const auto answer =
            platform::SendRequest(platform::RuntimeFolder(), request, kAnswerTimeout);
        // An empty answer means no program answered at the runtime folder's socket, which is
        // reported as not running with status 1.
        if (!answer) {
            std::fprintf(stderr, "%s\n",
                         Say(QT_TRANSLATE_NOOP("tintwallctl", "Tintwall is not running.")).c_str());
            return 1;
        }
        return Report(*answer);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl: %s\n", error.what());
        return 1;
    }
}

// Each handler only maps its command word to its RequestKind.
int Show(const std::vector<std::string>& arguments) {
    return Send(platform::RequestKind::Show, arguments);
}
int Refresh(const std::vector<std::string>& arguments) {
    return Send(platform::RequestKind::Refresh, arguments);
}
int Random(const std::vector<std::string>& arguments) {
    return Send(platform::RequestKind::Random, arguments);
}
int Next(const std::vector<std::string>& arguments) {
    return Send(platform::RequestKind::Next, arguments);
}
int Back(const std::vector<std::string>& arguments) {
    return Send(platform::RequestKind::Back, arguments);
}
int Quit(const std::vector<std::string>& arguments) {
    return Send(platform::RequestKind::Quit, arguments);
}

// Static entries built at start, each pairing a command word with its translatable help line and
// its handler.
const CommandEntry kShowEntry(
    "show",
    QT_TRANSLATE_NOOP("tintwallctl", "  (the running program shows its window, or hides it)"),
    Show);
const CommandEntry kRefreshEntry(
    "refresh",
    QT_TRANSLATE_NOOP("tintwallctl", "  (the running program composes the current picture again)"),
    Refresh);
const CommandEntry kRandomEntry("random",
                                QT_TRANSLATE_NOOP("tintwallctl",
                                                  "  (the running program shows a random picture)"),
                                Random);
const CommandEntry kNextEntry("next",
                              QT_TRANSLATE_NOOP("tintwallctl",
                                                "  (the running program shows the next picture)"),
                              Next);
const CommandEntry kBackEntry(
    "back", QT_TRANSLATE_NOOP("tintwallctl", "  (the running program shows the previous picture)"),
    Back);
const CommandEntry kQuitEntry(
    "quit", QT_TRANSLATE_NOOP("tintwallctl", "  (the running program saves and ends)"), Quit);

}  // namespace
}  // namespace tintwallctl
