// A pack's description: the INI text kept as the archive comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads settings from the comment text by the pack format's own INI rules: the text ends at its
// first NUL, lines are not trimmed, section and setting names match without regard to the case
// of ASCII letters, and the first matching section and line win.
class TPackDescription {
  public:
    explicit TPackDescription(std::string_view comment);
    // The sections point into the object's own copy of the text.
    TPackDescription(const TPackDescription&) = delete;
    TPackDescription& operator=(const TPackDescription&) = delete;

    std::string ReadString(std::string_view section, std::string_view name,
                           std::string_view defaultValue) const;
    // The setting converted by the pack integer rule; the default when it does not convert.
    std::int32_t ReadInteger(std::string_view section, std::string_view name,
                             std::int32_t defaultValue) const;

  private:
    struct Section {
        std::string_view name;
        std::vector<std::string_view> lines;
    };

    const std::string_view* FindLine(std::string_view section, std::string_view name) const;

    std::string text_;
    std::vector<Section> sections_;
};

// True when both texts are equal, ASCII letters compared without regard to case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
