// The INI reader over an archive comment.
#include "packs/pack_description.h"

#include "app/foundation/ascii_case.h"

#include "packs/integer_text.h"

#include <algorithm>

namespace {

// "[]" qualifies and gives a section with an empty name.
bool IsSectionHead(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Lines are not trimmed, so " ;x" is kept as a setting line, not a comment.
bool IsSkipped(std::string_view line) {
    return line.empty() || line.front() == ';';
}

// Splits at CR, LF and CR LF; a final line break does not start another line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // For "a\r\nb\n", the first break is CR LF and skips two characters, and the final LF ends the
    // loop, giving "a" and "b". "a\n\nb" gives "a", "", "b", and a lone CR counts as one break.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        const bool crLf = text.substr(end).starts_with("\r\n");
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

}  // namespace

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return EqualIgnoringAsciiCase(a, b);
}

// find returns npos when there is no NUL, and substr then keeps the whole comment. Every view
// stored below points into text_.
TPackDescription::TPackDescription(std::string_view comment)
    : text_(comment.substr(0, comment.find('\0'))) {
    for (std::string_view line : SplitLines(text_)) {
        if (IsSkipped(line)) {
            continue;
        }
        if (IsSectionHead(line)) {
            sections_.push_back(Section{line.substr(1, line.size() - 2), {}});
        } else if (!sections_.empty()) {
            sections_.back().lines.push_back(line);
        }
    }
}

const std::string_view* TPackDescription::FindLine(std::string_view section,
                                                   std::string_view name) const {
    // Only the first section with a matching name is searched. A later section of the same name is
    // never consulted, even when the first lacks the setting.
    const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) {
        return SameTextIgnoringCase(s.name, section);
    });
    if (found == sections_.end()) {
        return nullptr;
    }
    for (const std::string_view& line : found->lines) {
        // The name is everything before the first '=', untrimmed, so "Name =x" does not match
        // "Name".
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos &&
            SameTextIgnoringCase(line.substr(0, equals), name)) {
            return &line;
        }
    }
    return nullptr;
}

std::string TPackDescription::ReadString(std::string_view section, std::string_view name,
                                         std::string_view defaultValue) const {
    const std::string_view* line = FindLine(section, name);
    if (line == nullptr) {
        return std::string(defaultValue);
    }
    // The value is everything after the first '=', spaces and further '=' included.
    return std::string(line->substr(line->find('=') + 1));
}

std::int32_t TPackDescription::ReadInteger(std::string_view section, std::string_view name,
                                           std::int32_t defaultValue) const {
    const std::string_view* line = FindLine(section, name);
    if (line == nullptr) {
        return defaultValue;
    }
    // "Icon=$10" gives 16, while "Icon=12 " fails on its trailing blank and gives the default.
    return ParsePackInteger(line->substr(line->find('=') + 1)).value_or(defaultValue);
}
