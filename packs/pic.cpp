// Reading picture names, picture order and captions.
#include "pic.h"

#include "integer_text.h"
#include "text_helpers.h"
#include "zipmore/file.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr std::string_view kPartSeparator = " - ";
constexpr int kCutMarkLength = 5;  // the cut keeps width - 5 characters and adds "..."

std::string MarkPartSeparators(std::string_view name) {
    std::string marked;
    size_t start = 0;
    for (size_t found = name.find(kPartSeparator); found != std::string_view::npos;
         found = name.find(kPartSeparator, start)) {
        marked.append(name.substr(start, found - start));
        marked += '|';
        start = found + kPartSeparator.size();
    }
    marked.append(name.substr(start));
    return marked;
}

// Takes the part at `next` as a number when its length lies in [minLength, maxLength] and it
// converts to a value other than 0; otherwise leaves it for the title and gives 0.
std::int32_t TakeNumber(const std::vector<std::string>& parts, size_t& next, size_t minLength,
                        size_t maxLength) {
    if (next >= parts.size() || parts[next].size() < minLength || parts[next].size() > maxLength) {
        return 0;
    }
    const std::int32_t value = ParsePackInteger(parts[next]).value_or(0);
    if (value != 0) {
        ++next;
    }
    return value;
}

// UTF-8 continuation bytes do not start a character.
bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The byte length of the first `count` characters of `text` (all of it when shorter).
size_t PrefixBytes(std::string_view text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && characters++ == count) {
            return i;
        }
    }
    return text.size();
}

size_t CharacterCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(), StartsCharacter);
}

}  // namespace

bool IsPictureName(std::string_view entryName) {
    const std::string extension = zipmore::extension(std::string(entryName));
    return extension == ".jpg" || extension == ".wmf" || extension == ".emf";
}

TPic::TPic(std::string_view entryName) : EntryName(entryName), Title(entryName) {
    const std::vector<std::string> parts =
        SplitText(MarkPartSeparators(BaseFileName(entryName)), '|');
    size_t next = 0;
    Number = TakeNumber(parts, next, 0, 3);
    Year = TakeNumber(parts, next, 4, 4);
    if (next < parts.size()) {
        Title = parts[next++];
    }
    if (next < parts.size()) {
        Author = parts[next++];
    }
}

std::string TPic::Caption(int width) const {
    std::vector<std::string> parts;
    if (Year != 0) {
        parts.push_back(std::to_string(Year));
    }
    if (!Author.empty()) {
        parts.push_back(Author);
    }
    std::string caption = Title;
    if (!parts.empty()) {
        caption += " (" + JoinTexts(parts, ", ") + ")";
    }
    if (static_cast<std::int64_t>(CharacterCount(caption)) > width) {
        const int kept = std::max(width - kCutMarkLength, 0);
        caption.resize(PrefixBytes(caption, static_cast<size_t>(kept)));
        caption += "...";
    }
    return caption;
}

bool operator<(const TPic& a, const TPic& b) {
    return std::tie(a.Number, a.Author, a.Year, a.Title) <
           std::tie(b.Number, b.Author, b.Year, b.Title);
}
