// `tintwallctl show|refresh|random|next|back|quit`: the tray menu's actions, run by the running
// program through its socket. Prints the program's answer; "error TEXT" goes to standard error.
#include "command.h"

#include "platform/instance/request_client.h"
#include "platform/system/private_folder.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace tintwallctl {
namespace {

// A refresh composes a whole exposition at idle priority before the program answers.
constexpr auto kAnswerTimeout = std::chrono::seconds(60);

constexpr char kErrorPrefix[] = "error ";

int Report(const std::string& answer) {
    if (answer == "ok") {
        std::printf("ok\n");
        return 0;
    }
    const bool isError = answer.rfind(kErrorPrefix, 0) == 0;
    std::fprintf(stderr, "tintwallctl: %s\n",
                 isError ? answer.c_str() + sizeof kErrorPrefix - 1 : answer.c_str());
    return 1;
}

int Send(const std::string& request, const std::vector<std::string>& arguments) {
    if (!arguments.empty()) {
        std::fprintf(stderr, "usage: tintwallctl %s\n", request.c_str());
        return 2;
    }
    try {
        const auto answer =
            platform::SendRequest(platform::RuntimeFolder(), request, kAnswerTimeout);
        if (!answer) {
            std::fprintf(stderr, "Tintwall is not running.\n");
            return 1;
        }
        return Report(*answer);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintwallctl: %s\n", error.what());
        return 1;
    }
}

int Show(const std::vector<std::string>& arguments) {
    return Send("show", arguments);
}
int Refresh(const std::vector<std::string>& arguments) {
    return Send("refresh", arguments);
}
int Random(const std::vector<std::string>& arguments) {
    return Send("random", arguments);
}
int Next(const std::vector<std::string>& arguments) {
    return Send("next", arguments);
}
int Back(const std::vector<std::string>& arguments) {
    return Send("back", arguments);
}
int Quit(const std::vector<std::string>& arguments) {
    return Send("quit", arguments);
}

const CommandEntry kShowEntry("show", "  (the running program shows its window, or hides it)",
                              Show);
const CommandEntry kRefreshEntry("refresh",
                                 "  (the running program composes the current picture again)",
                                 Refresh);
const CommandEntry kRandomEntry("random", "  (the running program shows a random picture)", Random);
const CommandEntry kNextEntry("next", "  (the running program shows the next picture)", Next);
const CommandEntry kBackEntry("back", "  (the running program shows the previous picture)", Back);
const CommandEntry kQuitEntry("quit", "  (the running program saves and ends)", Quit);

}  // namespace
}  // namespace tintwallctl
