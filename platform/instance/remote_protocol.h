// The line protocol on the running program's socket: one request line in ("show", "refresh",
// "random", "next", "back", "quit"; "show" may carry the starter's activation token after a
// space), one answer line out ("ok", or "error " and a text).
#pragma once

#include <string>

namespace platform {

// The longest request line read, without its "\n"; a longer one is refused.
constexpr std::size_t kLongestRequestLine = 4096;

// True for a request this protocol knows, with an argument only where one is allowed.
bool IsKnownRequest(const std::string& line);
// The request's first word ("show" for "show TOKEN").
std::string RequestName(const std::string& line);
// What follows the first word and a space: the activation token of "show"; empty when none.
std::string RequestArgument(const std::string& line);

// "show", with the activation token this process was started with (XDG_ACTIVATION_TOKEN, else
// DESKTOP_STARTUP_ID) when there is a usable one.
std::string ShowRequestLine();

// "error " and the text; both this and `text` are forced onto one line.
std::string ErrorAnswer(const std::string& text);
// `text` with every line break and control character turned into a space.
std::string OneLine(std::string text);

}  // namespace platform
