// Reading picture names, picture order and captions.
#include "packs/pic.h"

#include "app/foundation/text_helpers.h"
#include "packs/integer_text.h"
#include "zipmore/file.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

constexpr std::string_view kPartSeparator = " - ";
constexpr int kCutMarkLength = 5;  // the cut keeps width - 5 characters and adds "..."

// The length of the part separator that `rest` starts with: " - " or "|"; 0 for none.
size_t SeparatorLength(std::string_view rest) {
    if (rest.starts_with('|')) {
        return 1;
    }
    return rest.starts_with(kPartSeparator) ? kPartSeparator.size() : 0;
}

// Where the first separator of `text` begins; its length when there is none.
size_t FirstSeparator(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (SeparatorLength(text.substr(i)) != 0) {
            return i;
        }
    }
    return text.size();
}

// Number, year, title and author: the most parts a name is read for.
constexpr size_t kMaxParts = 4;
// The parts of one name; a fixed array, because a pack scan reads hundreds of thousands of names.
struct NamePartList {
    std::array<std::string_view, kMaxParts> items;
    size_t count = 0;

    size_t size() const { return count; }
    const std::string_view& operator[](size_t i) const { return items[i]; }
    void push_back(std::string_view part) { items[count++] = part; }
};

// The first parts of a file name: split at every " - " (found left to right, without overlap)
// and at every "|", as if each " - " were first replaced by "|". The name ends at its first NUL.
NamePartList NameParts(std::string_view name) {
    name = name.substr(0, name.find('\0'));
    NamePartList parts;
    size_t start = 0;
    for (size_t i = 0; i < name.size() && parts.size() + 1 < kMaxParts;) {
        const size_t separator = SeparatorLength(name.substr(i));
        if (separator == 0) {
            ++i;
            continue;
        }
        parts.push_back(name.substr(start, i - start));
        i += separator;
        start = i;
    }
    const size_t end = std::min(name.size(), start + FirstSeparator(name.substr(start)));
    parts.push_back(name.substr(start, end - start));
    return parts;
}

// Takes the part at `next` as a number when its length lies in [minLength, maxLength] and it
// converts to a value other than 0; otherwise leaves it for the title and gives 0.
std::int32_t TakeNumber(const NamePartList& parts, size_t& next, size_t minLength,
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

TPic::TPic(std::string_view entryName) : EntryName(entryName) {
    const std::string baseName = BaseFileName(entryName);
    const NamePartList parts = NameParts(baseName);
    size_t next = 0;
    Number = TakeNumber(parts, next, 0, 3);
    Year = TakeNumber(parts, next, 4, 4);
    // Without a part left for it, the title stays the whole entry name.
    Title = next < parts.size() ? parts[next++] : EntryName;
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
