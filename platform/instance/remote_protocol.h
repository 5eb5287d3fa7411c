// The line protocol on the running program's socket: one request line in ("show", "refresh",
// "random", "next", "back", "quit"; "show" may carry the starter's activation token after a
// space), one answer line out ("ok", or "error " and a text).
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

// The longest request line read, without its "\n"; a longer one is refused.
constexpr std::size_t kLongestRequestLine = 4096;

enum class RequestKind { Show, Refresh, Random, Next, Back, Quit };

// One request: its kind and, for "show", the starter's activation token (empty when none).
struct RemoteRequest {
    RequestKind kind = RequestKind::Show;
    std::string token;
    bool operator==(const RemoteRequest&) const = default;
};

// The request a line names; nothing for a line this protocol does not know (an unknown word, an
// argument where none is allowed, a token that is not a short printable word).
std::optional<RemoteRequest> ParseRequest(const std::string& line);
// The line that sends `request`.
std::string RequestLine(const RemoteRequest& request);
// The line's first word ("show" for "show TOKEN"), to name a request that is not known.
std::string RequestName(const std::string& line);

// "show", with the activation token this process was started with (XDG_ACTIVATION_TOKEN, else
// DESKTOP_STARTUP_ID) when there is a usable one.
std::string ShowRequestLine();

// One answer: "ok", or "error " and a text.
struct RemoteAnswer {
    bool ok = true;
    std::string text;  // why it failed; empty when ok

    static RemoteAnswer Done() { return {}; }
    static RemoteAnswer Failed(std::string text) { return {false, std::move(text)}; }
    // The answer's line, forced onto one line.
    std::string line() const;
    // The answer an answer line carries; a line of neither form is a failure with that line.
    static RemoteAnswer FromLine(const std::string& line);
    bool operator==(const RemoteAnswer&) const = default;
};

// `text` with every line break and control character turned into a space.
std::string OneLine(std::string text);

}  // namespace platform
