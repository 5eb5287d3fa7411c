// One picture of a pack, read from its archive entry's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True when the entry is a picture: its lower-cased extension (from the last "." of the whole
// name, folders included) is ".jpg", ".wmf" or ".emf".
bool IsPictureName(std::string_view entryName);

// A plain value record.
class TPic {
  public:
    std::string EntryName;
    std::string Title;
    std::string Author;
    std::int32_t Number = 0;
    std::int32_t Year = 0;

    TPic() = default;
    // Reads number, year, title and author from the entry's file name, whose parts are separated
    // by " - "; the title stays the whole entry name when no part is left for it.
    explicit TPic(std::string_view entryName);

    // The title with year and author in brackets, cut to `width` - 2 characters with "..." when
    // longer than `width`.
    std::string Caption(int width) const;
};

// Picture order: by number, author, year and title; texts byte by byte as unsigned bytes.
bool operator<(const TPic& a, const TPic& b);
