// Requests and answers of the running program's socket.
#include "platform/instance/remote_protocol.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

constexpr std::array<std::string_view, 6> kRequestNames = {"show", "refresh", "random",
                                                           "next", "back",    "quit"};
// Activation tokens are short printable words; anything else is dropped rather than passed on.
constexpr std::size_t kLongestToken = 512;

bool IsTokenCharacter(unsigned char c) {
    return c > 0x20 && c < 0x7F;
}

bool IsUsableToken(const std::string& token) {
    return !token.empty() && token.size() <= kLongestToken &&
           std::all_of(token.begin(), token.end(), IsTokenCharacter);
}

std::string StartToken() {
    for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && IsUsableToken(value)) {
            return value;
        }
    }
    return "";
}

}  // namespace

std::string RequestName(const std::string& line) {
    return line.substr(0, line.find(' '));
}

std::string RequestArgument(const std::string& line) {
    const std::size_t space = line.find(' ');
    return space == std::string::npos ? "" : line.substr(space + 1);
}

bool IsKnownRequest(const std::string& line) {
    const std::string name = RequestName(line);
    if (std::find(kRequestNames.begin(), kRequestNames.end(), name) == kRequestNames.end()) {
        return false;
    }
    if (line.size() == name.size()) {
        return true;
    }
    return name == "show" && IsUsableToken(RequestArgument(line));
}

std::string ShowRequestLine() {
    const std::string token = StartToken();
    return token.empty() ? "show" : "show " + token;
}

std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, ' ');
    return text;
}

std::string ErrorAnswer(const std::string& text) {
    return OneLine("error " + text);
}

}  // namespace platform
