// The settings store's contents: keys with typed values, and their text form in the registry's
// export format (REGEDIT4), which keeps every value's type through a round trip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// Registry value types, with the registry's own numbers.
enum class RegType : std::uint32_t { String = 1, Binary = 3, Dword = 4 };

struct RegValue {
    std::string name;
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;  // a string holds its UTF-8 bytes, without a terminator
};

struct RegKey {
    std::string path;  // below HKEY_CURRENT_USER, without a leading backslash
    std::vector<RegValue> values;

    RegValue* findValue(std::string_view name);
    const RegValue* findValue(std::string_view name) const;
    void setValue(RegValue value);
    bool removeValue(std::string_view name);
};

class RegDocument {
  public:
    RegKey* findKey(std::string_view path);
    const RegKey* findKey(std::string_view path) const;
    // Finds the key or creates it together with every missing parent key.
    RegKey& ensureKey(std::string_view path);
    // Finds the key or adds it alone: its parents stay implied by its path, as in a file that
    // names only the key.
    RegKey& keyAt(std::string_view path);
    const std::vector<RegKey>& keys() const { return keys_; }

  private:
    std::vector<RegKey> keys_;
    // Key positions by lower-cased path, so that a file with many keys is read in linear time.
    std::unordered_map<std::string, std::size_t> index_;
};

// Turns "\Software\X" or "Software\X\" into "Software\X".
std::string NormalizeKeyPath(std::string_view path);
// Registry names compare without regard to the case of ASCII letters.
bool SameRegistryName(std::string_view a, std::string_view b);

// Reads the export format (UTF-8 with or without a byte-order mark, or the registry's UTF-16
// export); nothing when the text is not in that format. Linear in the size of the text.
std::optional<RegDocument> ParseRegDocument(std::string_view text);
// Writes the export format. A string the quoted form cannot hold (one with a control character)
// is written in the typed hex form, so the reader gets back every value it was given.
std::string FormatRegDocument(const RegDocument& document);

}  // namespace platform
