// The request and answer lines of the running program's socket, read and written in one place.
#include "platform/instance/remote_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ParseRequest;
using platform::RemoteAnswer;
using platform::RemoteRequest;
using platform::RequestKind;

// Each known line must parse to its request and be written back as the very same line by
// RequestLine.
TEST(RemoteProtocolTest, RequestLinesReadAsTheirRequestAndBack) {
    const struct {
        const char* line;
        RemoteRequest request;
    } known[] = {
        {"show", {RequestKind::Show, ""}},       {"show abc-1:2", {RequestKind::Show, "abc-1:2"}},
        {"refresh", {RequestKind::Refresh, ""}}, {"random", {RequestKind::Random, ""}},
        {"next", {RequestKind::Next, ""}},       {"back", {RequestKind::Back, ""}},
        {"quit", {RequestKind::Quit, ""}},
    };
    for (const auto& c : known) {
        const std::optional<RemoteRequest> read = ParseRequest(c.line);
        ASSERT_TRUE(read) << c.line;
        EXPECT_EQ(c.request, *read) << c.line;
        // The round trip shows that a token such as "abc-1:2" is kept verbatim, and that a request
        // with an empty token is written without a trailing space.
        EXPECT_EQ(c.line, platform::RequestLine(*read));
    }
    // Unknown words, arguments where none is allowed, tokens that are no short printable word.
    const std::vector<std::string> unknown = {
        "",         "hello",          "SHOW",      "show ",
        "next now", "show two words", "show a\tb", "show " + std::string(513, 'x')};
    // A 513-character token, a tab inside a token and a trailing space are all refused like
    // unknown words.
    for (const std::string& line : unknown) {
        EXPECT_FALSE(ParseRequest(line)) << line;
    }
}

TEST(RemoteProtocolTest, AnswersAreOneLineAndReadBack) {
    EXPECT_EQ("ok", RemoteAnswer::Done().line());
    // A reason's line break and tab become spaces, so an answer always fits on one line: "a\nb\tc"
    // gives "error a b c".
    EXPECT_EQ("error a b c", RemoteAnswer::Failed("a\nb\tc").line());
    EXPECT_EQ(RemoteAnswer::Done(), RemoteAnswer::FromLine("ok"));
    EXPECT_EQ(RemoteAnswer::Failed("busy"), RemoteAnswer::FromLine("error busy"));
    // A line that is neither "ok" nor "error ..." comes back as a failure carrying the whole line,
    // so a garbled answer is never taken for success.
    EXPECT_EQ(RemoteAnswer::Failed("what?"), RemoteAnswer::FromLine("what?"))
        << "a line of neither form is a failure that shows it";
}

}  // namespace
