// Splitting, joining, file names, counting in words, capitalising, escaping controls.
#include "app/foundation/text_helpers.h"

#include <array>

namespace {

// Index 0 is "none", so a count of zero reads "none"; entries 1 to 9 also serve as the second word
// of counts from 21 to 99.
constexpr std::array<const char*, 20> kUnits = {
    "none",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

// Tens below twenty come from kUnits, so the first two entries are never read.
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// The UTF-8 form of U+0080..U+009F: C2 followed by 80..9F.
bool IsControlPair(std::string_view text, size_t i) {
    // The size check comes before the second byte is read, so a lone 0xC2 at the end is no pair
    // and is kept unchanged.
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr const char* kHex = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

bool IsFolderEnd(char c) {
    return c == '/' || c == '\\' || c == ':';
}

}  // namespace

std::vector<std::string> SplitText(std::string_view text, char separator) {
    // Everything from the first zero byte on is dropped: "a,b\0c" split at "," gives "a" and "b".
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last part is added even when empty, so "" gives one empty part and "a," gives "a" and
    // "".
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string JoinTexts(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += items[i];
    }
    return joined;
}

std::string BaseFileName(std::string_view path) {
    // Only one trailing "/" or "\" is dropped, so "packs/sea/" names "sea"; a trailing ":" stays
    // and yields an empty name.
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) {
        path.remove_suffix(1);
    }
    size_t start = path.size();
    while (start > 0 && !IsFolderEnd(path[start - 1])) {
        --start;
    }
    std::string_view name = path.substr(start);
    // Only the last extension goes: "sea.old.twp" gives "sea.old", and ".hidden" gives an empty
    // name.
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string CountInWords(int n) {
    if (n < 0) {
        return {};
    }
    if (n < 20) {
        return kUnits[n];
    }
    if (n >= 100) {
        return std::to_string(n);
    }
    // For 42: kTens[4] "forty", then a space and kUnits[2] "two", giving "forty two"; 40 stays
    // "forty".
    std::string words = kTens[n / 10];
    if (n % 10 != 0) {
        words += std::string(" ") + kUnits[n % 10];
    }
    return words;
}

std::string CapitalizeFirst(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

std::string FolderOfPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    // Only "/" counts here, unlike BaseFileName: "C:\packs\sea" gives an empty folder.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string EscapeControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The pair is tested before the single-byte case, and ++i consumes its second byte, so C2
        // 9B becomes "\xc2\x9b".
        if (IsControlPair(text, i)) {
            AppendEscaped(shown, byte);
            AppendEscaped(shown, static_cast<unsigned char>(text[++i]));
        } else if (IsControl(byte)) {
            AppendEscaped(shown, byte);
        } else {
            shown += text[i];
        }
    }
    return shown;
}
