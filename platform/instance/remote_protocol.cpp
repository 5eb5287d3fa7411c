// Requests and answers of the running program's socket.
#include "platform/instance/remote_protocol.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// Each request's word on the socket, in the order of RequestKind.
constexpr std::array<std::pair<RequestKind, std::string_view>, 6> kRequestWords = {{
    {RequestKind::Show, "show"},
    {RequestKind::Refresh, "refresh"},
    {RequestKind::Random, "random"},
    {RequestKind::Next, "next"},
    {RequestKind::Back, "back"},
    {RequestKind::Quit, "quit"},
}};
constexpr std::string_view kOk = "ok";
constexpr std::string_view kErrorPrefix = "error ";
// Activation tokens are short printable words; anything else is dropped rather than passed on.
constexpr std::size_t kLongestToken = 512;

// Accepts 0x21 '!' to 0x7E '~', i.e. printable ASCII without the space. A space would split the
// token on parsing, and control bytes could break the line.
bool IsTokenCharacter(unsigned char c) {
    return c > 0x20 && c < 0x7F;
}

// For example, a 513-character token, or one containing a tab, is refused.
bool IsUsableToken(const std::string& token) {
    return !token.empty() && token.size() <= kLongestToken &&
           std::all_of(token.begin(), token.end(), IsTokenCharacter);
}

std::string StartToken() {
    // XDG_ACTIVATION_TOKEN is tried first. If it is unset or unusable, the search goes on to
    // DESKTOP_STARTUP_ID.
    for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && IsUsableToken(value)) {
            return value;
        }
    }
    // With no usable token, the show line is sent as the bare word.
    return "";
}

}  // namespace

std::string RequestName(const std::string& line) {
    // When there is no space, find gives npos and substr takes the whole line, so a bare word is
    // its own name.
    return line.substr(0, line.find(' '));
}

std::optional<RemoteRequest> ParseRequest(const std::string& line) {
    const std::string name = RequestName(line);
    const auto word = std::find_if(kRequestWords.begin(), kRequestWords.end(),
                                   [&name](const auto& entry) { return entry.second == name; });
    if (word == kRequestWords.end()) {
        return std::nullopt;
    }
    // A bare word is a valid request for every kind.
    if (line.size() == name.size()) {
        return RemoteRequest{word->first, ""};
    }
    // Everything after the first space is the token: "show abc" gives "abc". "show " gives an
    // empty token and "show a b" a token with a space; the check below refuses both.
    std::string token = line.substr(name.size() + 1);
    // Only show takes an argument, so "next 3" is not a request.
    if (word->first != RequestKind::Show || !IsUsableToken(token)) {
        return std::nullopt;
    }
    return RemoteRequest{RequestKind::Show, std::move(token)};
}

std::string RequestLine(const RemoteRequest& request) {
    // Each of the six RequestKind values has an entry in the table, so find_if always finds a
    // word.
    const auto word =
        std::find_if(kRequestWords.begin(), kRequestWords.end(),
                     [&request](const auto& entry) { return entry.first == request.kind; });
    std::string line(word->second);
    return request.token.empty() ? line : line + " " + request.token;
}

std::string ShowRequestLine() {
    return RequestLine(RemoteRequest{RequestKind::Show, StartToken()});
}

std::string RemoteAnswer::line() const {
    // OneLine keeps a multi-line text from ending the answer early: "disk\nfull" is sent as "error
    // disk full".
    return ok ? std::string(kOk) : OneLine(std::string(kErrorPrefix) + text);
}

RemoteAnswer RemoteAnswer::FromLine(const std::string& line) {
    if (line == kOk) {
        return Done();
    }
    // rfind at position 0 tests only whether the line starts with the prefix.
    if (line.rfind(kErrorPrefix, 0) == 0) {
        return Failed(line.substr(kErrorPrefix.size()));
    }
    return Failed(line);
}

std::string OneLine(std::string text) {
    // Bytes below 0x20 and DEL become spaces. Reading them as unsigned char leaves UTF-8 bytes
    // (0x80 and above) unchanged.
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, ' ');
    return text;
}

}  // namespace platform
