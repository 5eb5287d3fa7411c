// Entry names that the pack reader reads back as exactly the caption they were made from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace packmaker {

// What a picture's entry name says: the pack reader's year, title and author.
struct Caption {
    std::int32_t year = 0;  // 0: none
    std::string title;
    std::string author;  // empty: the pack's author applies

    bool operator==(const Caption&) const = default;
};

// The most pictures a pack made here holds: the reader takes a number from a part of at most
// three characters, so 999 is the last one every picture can carry.
inline constexpr int kMaxNumberedPictures = 999;

// The caption's title and author mended so that an entry name carries them unchanged: valid
// UTF-8, control characters made blanks, blanks trimmed, the characters the reader splits or
// cuts at replaced by look-alikes (" - " by " – ", "|" by "¦", "/" and "\" by "⁄", ":" by "∶"),
// a title that would read as a year put in quotes when there is no year, an empty title made
// "Untitled", and both cut with "…" so that the entry name stays within 255 bytes. A year
// outside 1 to 9999 is dropped.
Caption MendCaption(Caption caption);

// The text with the characters that cut a name into folders and parts ("|", "/", "\", ":")
// replaced by their look-alikes, so that only " - " still separates parts.
std::string WithoutPartMarks(std::string_view text);

// "NN - [YYYY - ]Title[ - Author]EXTENSION" for picture `number` (1 to kMaxNumberedPictures)
// of a pack of `count`, the number padded to the digits of the count (at least two). The caption
// must have been mended.
std::string EntryName(int number, int count, const Caption& caption, std::string_view extension);

// True when the pack reader reads `entryName` as a picture with exactly this number and caption.
bool ReadsBackAs(std::string_view entryName, int number, const Caption& caption);

// A text for one line of the pack's description: valid UTF-8, control characters made blanks,
// blanks trimmed.
std::string DescriptionValue(std::string_view text);

}  // namespace packmaker
