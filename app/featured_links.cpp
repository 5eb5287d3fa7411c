// The featured links' text, choice and addresses.
#include "featured_links.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// getline already drops the '\n', so this mainly removes the '\r' that CR LF text leaves at the
// end of each line.
std::string WithoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    return line;
}

// Keys must match exactly, with no case folding or trimming. Unknown keys are ignored, and a
// repeated key keeps the last value.
void SetKey(TFeaturedLink& entry, const std::string& key, const std::string& value) {
    if (key == "Name") {
        entry.name = value;
    } else if (key == "Link") {
        entry.link = value;
    } else if (key == "Link2") {
        entry.link2 = value;
    } else if (key == "Description") {
        entry.description = value;
    }
}

// Whether `text` starts with a URL scheme: a letter, then letters, digits, "+", "-" or ".",
// then ":".
bool HasScheme(const std::string& text) {
    // The scheme must be at least one character long and start with a letter, so text such as ":x"
    // or "1a:b" is rejected.
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    // Checks only the characters before the first colon. In "user@host:80" the '@' fails this
    // test, so the text counts as having no scheme.
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

std::vector<TFeaturedLink> ParseFeaturedLinks(const std::string& text) {
    std::vector<TFeaturedLink> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = WithoutLineEnd(line);
        // The text between the brackets is not kept; any such line, "[]" included, simply starts a
        // new entry.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            entries.emplace_back();
            continue;
        }
        const auto equals = line.find('=');
        // Lines before the first section, and lines with no '=', are skipped. The value is
        // everything after the first '=', so it may contain further '='.
        if (entries.empty() || equals == std::string::npos) {
            continue;
        }
        SetKey(entries.back(), line.substr(0, equals), line.substr(equals + 1));
    }
    return entries;
}

int ChooseFeatured(int count, const std::function<int(int)>& randomInt) {
    if (count <= 0) {
        return -1;
    }
    // With 3 entries, randomInt(8) is drawn; results 3 to 7 all become 0.
    const int drawn = randomInt(count + 5);
    return drawn >= count ? 0 : drawn;
}

std::string LinkTarget(const std::string& text, const std::string& productName) {
    if (text.find('@') == std::string::npos || HasScheme(text)) {
        return text;
    }
    // `productName` is pasted in as it is, with no percent-encoding, so it should already be valid
    // inside an address.
    return "mailto:" + text + "?subject=A%20message.%20Posted%20from%20" + productName + ".";
}

TFeaturedPlacement PlaceFeatured(int pageWidth, int pageHeight, int imageWidth, int imageHeight,
                                 int marginX, int marginY, int infoTop) {
    TFeaturedPlacement placement{};
    placement.imageLeft = pageWidth - imageWidth - marginX;
    placement.imageTop = pageHeight - imageHeight - marginY;
    // Example: a 400 x 300 page, a 100 x 80 image, margins of 10 and infoTop 50 give imageLeft
    // 290, imageTop 210 and infoHeight 150.
    placement.infoHeight = std::max(0, placement.imageTop - infoTop - marginY);
    return placement;
}
