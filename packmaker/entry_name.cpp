// Mending captions for entry names, composing the names and reading them back.
#include "packmaker/entry_name.h"

#include "packs/integer_text.h"
#include "packs/pic.h"

#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace packmaker {
namespace {

// The file systems packs are unpacked on end a name at 255 bytes; the number, year, separators
// and extension take at most 22 of them.
constexpr std::size_t kMaxTitleBytes = 160;
constexpr std::size_t kMaxAuthorBytes = 70;
constexpr std::string_view kCutMark = "…";
constexpr std::string_view kUntitled = "Untitled";

// Characters the reader takes as part boundaries or folder ends, and what stands in for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kLookAlikes = {{
    {"|", "¦"},
    {"/", "⁄"},
    {"\\", "⁄"},
    {":", "∶"},
}};
constexpr std::string_view kSeparator = " - ";
constexpr std::string_view kMendedSeparator = " – ";

// Valid UTF-8 (each invalid byte becomes U+FFFD) without control characters.
std::string CleanText(std::string_view text) {
    QString clean = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (QChar& c : clean) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char(' ');
        }
    }
    return clean.toStdString();
}

std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Repeated, since " - - " leaves a new " - " behind the first replacement.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
    }
}

// Cut at a character boundary to at most `maxBytes`, the cut marked.
std::string CutToBytes(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = maxBytes - kCutMark.size();
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return Trimmed(text.substr(0, end)) + std::string(kCutMark);
}

std::string MendPart(std::string_view text, std::size_t maxBytes) {
    std::string part = WithoutPartMarks(CleanText(text));
    ReplaceAll(part, kSeparator, kMendedSeparator);
    part = CutToBytes(Trimmed(std::move(part)), maxBytes);
    // A part ending in " -" would join the separator after it into " - -".
    if (part.ends_with(" -")) {
        part.replace(part.size() - 1, 1, "–");
    }
    return part;
}

// A part that the reader would take as a year when it came first.
bool ReadsAsYear(std::string_view part) {
    return part.size() == 4 && ParsePackInteger(part).value_or(0) != 0;
}

std::string Padded(int value, std::size_t digits) {
    std::string text = std::to_string(value);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text;
}

}  // namespace

std::string WithoutPartMarks(std::string_view text) {
    std::string result(text);
    for (const auto& [from, to] : kLookAlikes) {
        ReplaceAll(result, from, to);
    }
    return result;
}

Caption MendCaption(Caption caption) {
    if (caption.year < 1 || caption.year > 9999) {
        caption.year = 0;
    }
    caption.author = MendPart(caption.author, kMaxAuthorBytes);
    caption.title = MendPart(caption.title, kMaxTitleBytes);
    if (caption.title.empty()) {
        caption.title = kUntitled;
    }
    if (caption.year == 0 && ReadsAsYear(caption.title)) {
        caption.title = "“" + caption.title + "”";
    }
    return caption;
}

std::string EntryName(int number, int count, const Caption& caption, std::string_view extension) {
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(count).size());
    std::string name = Padded(number, digits) + " - ";
    if (caption.year != 0) {
        name += Padded(caption.year, 4) + " - ";
    }
    name += caption.title;
    if (!caption.author.empty()) {
        name += " - " + caption.author;
    }
    return name + std::string(extension);
}

bool ReadsBackAs(std::string_view entryName, int number, const Caption& caption) {
    const TPic read(entryName);
    return IsPictureName(entryName) && read.Number == number && read.Year == caption.year &&
           read.Title == caption.title && read.Author == caption.author;
}

std::string DescriptionValue(std::string_view text) {
    return Trimmed(CleanText(text));
}

}  // namespace packmaker
