// Keys and values of the settings store, and the REGEDIT4 text form they are kept in.
#include "platform/system/reg_document.h"

#include "app/foundation/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

// Either header is accepted on reading, but FormatRegDocument always writes kHeader, so a file
// read under the Unicode header is written back as REGEDIT4.
constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kUnicodeHeader = "Windows Registry Editor Version 5.00";
// Every key line must start with this root, matched without case; keys store only the path below
// it.
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

// Dropping a trailing carriage return lets CRLF and LF files read alike; blanks after a closing
// quote or bracket go too.
std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

// Empty text gives no lines, and a final newline adds no empty last line: a, CR, LF, b, LF gives
// the lines a and b.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(TrimLineEnd(text.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// UTF-8 lengths by code point range; U+00E9, for example, takes the two-byte branch and becomes C3
// A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The registry's Unicode export is UTF-16 in little-endian order; an unpaired surrogate becomes
// U+FFFD and an odd last byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i]) |
                                          (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t code = unit(i);
        // A high surrogate followed by a low one combines: D83D then DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600; the next step also skips the low unit.
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// Reads a quoted text with \\ and \" escapes from the start of `in`; moves `in` past it.
std::optional<std::string> ReadQuoted(std::string_view& in) {
    // `in` moves only on success; on failure the caller's view is left as it was.
    if (in.empty() || in.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 1; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '"') {
            in.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            if (++i == in.size() || (in[i] != '\\' && in[i] != '"')) {
                return std::nullopt;
            }
            out += in[i];
            continue;
        }
        out += c;
    }
    return std::nullopt;
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Exactly two hex digits per byte, single commas between: 0a,ff gives {0x0a, 0xff}; empty text
// gives no bytes, while a,ff or a trailing comma fails.
std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view in) {
    std::vector<std::uint8_t> bytes;
    while (!in.empty()) {
        if (in.size() < 2) {
            return std::nullopt;
        }
        unsigned value = 0;
        const auto [end, error] = std::from_chars(in.data(), in.data() + 2, value, 16);
        if (error != std::errc() || end != in.data() + 2) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
        in.remove_prefix(2);
        if (in.empty()) {
            break;
        }
        if (in.front() != ',' || in.size() == 1) {
            return std::nullopt;
        }
        in.remove_prefix(1);
    }
    return bytes;
}

// The digit limit keeps the number within 32 bits; fewer digits are fine, so 2a and 0000002a both
// give 42.
std::optional<std::uint32_t> ParseHexNumber(std::string_view in, size_t maxDigits) {
    if (in.empty() || in.size() > maxDigits) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(in.data(), in.data() + in.size(), value, 16);
    if (error != std::errc() || end != in.data() + in.size()) {
        return std::nullopt;
    }
    return value;
}

// Low byte first: 0x12345678 becomes 78 56 34 12.
std::vector<std::uint8_t> DwordBytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// The part after "=": "text", dword:xxxxxxxx, hex:.. or hex(N):..
std::optional<RegValue> ParseValueData(std::string_view in) {
    RegValue value;
    // A quoted string must end the line; any text after the closing quote fails the value.
    if (!in.empty() && in.front() == '"') {
        const auto text = ReadQuoted(in);
        if (!text || !in.empty()) {
            return std::nullopt;
        }
        value.type = static_cast<std::uint32_t>(RegType::String);
        value.data.assign(text->begin(), text->end());
        return value;
    }
    if (in.starts_with("dword:")) {
        const auto number = ParseHexNumber(in.substr(6), 8);
        if (!number) {
            return std::nullopt;
        }
        value.type = static_cast<std::uint32_t>(RegType::Dword);
        value.data = DwordBytes(*number);
        return value;
    }
    std::optional<std::uint32_t> type;
    if (in.starts_with("hex:")) {
        type = static_cast<std::uint32_t>(RegType::Binary);
        in.remove_prefix(4);
    } else if (in.starts_with("hex(")) {
        const size_t close = in.find("):");
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        type = ParseHexNumber(in.substr(4, close - 4), 8);
        in.remove_prefix(close + 2);
    }
    if (!type) {
        return std::nullopt;
    }
    auto bytes = ParseHexBytes(in);
    if (!bytes) {
        return std::nullopt;
    }
    value.type = *type;
    value.data = std::move(*bytes);
    return value;
}

std::optional<RegValue> ParseValueLine(std::string_view line) {
    std::string name;
    // @= names the default value, kept with an empty name; dropping only the @ leaves the = for
    // the check below.
    if (line.starts_with("@=")) {
        line.remove_prefix(1);
    } else {
        auto quoted = ReadQuoted(line);
        if (!quoted) {
            return std::nullopt;
        }
        name = std::move(*quoted);
    }
    if (line.empty() || line.front() != '=') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    auto value = ParseValueData(line);
    if (value) {
        value->name = std::move(name);
    }
    return value;
}

std::optional<std::string> ParseKeyLine(std::string_view line) {
    // The caller has already seen the opening bracket. [HKEY_CURRENT_USER\Software\X] gives
    // Software\X, [HKEY_CURRENT_USER] gives the empty root path, and [HKEY_CURRENT_USERX] fails
    // the backslash check.
    if (line.size() < 2 || line.back() != ']') {
        return std::nullopt;
    }
    std::string_view path = line.substr(1, line.size() - 2);
    if (path.size() < kRoot.size() || !SameRegistryName(path.substr(0, kRoot.size()), kRoot)) {
        return std::nullopt;
    }
    path.remove_prefix(kRoot.size());
    if (!path.empty() && path.front() != '\\') {
        return std::nullopt;
    }
    return NormalizeKeyPath(path);
}

// Joins lines that end with a backslash (a long hex value) with the indented line after them.
std::vector<std::string> JoinContinuations(const std::vector<std::string_view>& lines) {
    std::vector<std::string> joined;
    bool continuing = false;
    bool hexValue = false;
    for (std::string_view line : lines) {
        if (continuing) {
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
                line.remove_prefix(1);
            }
            joined.back() += line;
        } else {
            joined.emplace_back(line);
            // Only a line holding =hex may continue, so a trailing backslash elsewhere stays as
            // text; the flag keeps its value over every continuation line of one value.
            hexValue = line.find("=hex") != std::string_view::npos;
        }
        continuing = hexValue && !line.empty() && line.back() == '\\';
        if (continuing) {
            joined.back().pop_back();
        }
    }
    return joined;
}

// {0x0a, 0xff} gives 0a,ff; the whole value stays on one line, as no continuation is ever written.
std::string FormatHex(const std::vector<std::uint8_t>& data) {
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += kHexDigits[data[i] >> 4];
        out += kHexDigits[data[i] & 15];
    }
    return out;
}

// A quoted text lives on one line, and the reader trims blanks and line ends: a string holding a
// control character goes in the typed hex form instead, which carries any bytes.
bool QuotableText(const std::vector<std::uint8_t>& data) {
    return std::none_of(data.begin(), data.end(),
                        [](std::uint8_t c) { return c < 0x20 || c == 0x7F; });
}

std::string FormatValueData(const RegValue& value) {
    // A string failing QuotableText falls to the typed form at the end, since type 1 is not
    // Binary: a followed by LF is written hex(1):61,0a and read back as type 1.
    if (value.type == static_cast<std::uint32_t>(RegType::String) && QuotableText(value.data)) {
        return Quote(
            std::string_view(reinterpret_cast<const char*>(value.data.data()), value.data.size()));
    }
    // A Dword of any other length also falls through to the hex(4): form, which keeps its bytes as
    // they are.
    if (value.type == static_cast<std::uint32_t>(RegType::Dword) && value.data.size() == 4) {
        // The top byte is widened before its shift by 24 so the shift is done in unsigned 32 bits
        // rather than in a promoted int.
        const std::uint32_t number = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                                     (static_cast<std::uint32_t>(value.data[3]) << 24);
        std::string digits(8, '0');
        // Highest nibble first, zero padded: 42 gives 0000002a.
        for (int i = 7; i >= 0; --i) {
            digits[7 - i] = kHexDigits[(number >> (4 * i)) & 15];
        }
        return "dword:" + digits;
    }
    if (value.type == static_cast<std::uint32_t>(RegType::Binary)) {
        return "hex:" + FormatHex(value.data);
    }
    std::string type;
    // The empty test makes the loop run at least once, so type 0 gives 0; type 0x1a gives 1a.
    for (std::uint32_t t = value.type; type.empty() || t != 0; t >>= 4) {
        type.insert(type.begin(), kHexDigits[t & 15]);
    }
    return "hex(" + type + "):" + FormatHex(value.data);
}

}  // namespace

bool SameRegistryName(std::string_view a, std::string_view b) {
    return EqualIgnoringAsciiCase(a, b);
}

// Only outer backslashes go; inner ones stay. A text of backslashes only gives the empty root
// path.
std::string NormalizeKeyPath(std::string_view path) {
    while (!path.empty() && path.front() == '\\') {
        path.remove_prefix(1);
    }
    while (!path.empty() && path.back() == '\\') {
        path.remove_suffix(1);
    }
    return std::string(path);
}

// A linear scan returning the first value whose name matches without case.
RegValue* RegKey::findValue(std::string_view name) {
    const auto it = std::find_if(values.begin(), values.end(),
                                 [&](const RegValue& v) { return SameRegistryName(v.name, name); });
    return it == values.end() ? nullptr : &*it;
}

const RegValue* RegKey::findValue(std::string_view name) const {
    return const_cast<RegKey*>(this)->findValue(name);
}

void RegKey::setValue(RegValue value) {
    // Replacing type and data keeps the stored name's spelling: setting Foo over foo leaves the
    // name foo.
    if (RegValue* existing = findValue(value.name)) {
        existing->type = value.type;
        existing->data = std::move(value.data);
        return;
    }
    values.push_back(std::move(value));
}

bool RegKey::removeValue(std::string_view name) {
    const auto it = std::find_if(values.begin(), values.end(),
                                 [&](const RegValue& v) { return SameRegistryName(v.name, name); });
    if (it == values.end()) {
        return false;
    }
    values.erase(it);
    return true;
}

RegKey* RegDocument::findKey(std::string_view path) {
    // Keyed by the lower-cased normalized path, so \Software\X and software\x find the same key;
    // the pointer lasts only until keyAt adds a key and keys_ may move.
    const auto it = index_.find(LowerAscii(NormalizeKeyPath(path)));
    return it == index_.end() ? nullptr : &keys_[it->second];
}

const RegKey* RegDocument::findKey(std::string_view path) const {
    return const_cast<RegDocument*>(this)->findKey(path);
}

RegKey& RegDocument::ensureKey(std::string_view path) {
    const std::string wanted = NormalizeKeyPath(path);
    // Each backslash marks a parent: A\B\C adds A and A\B before A\B\C; the empty root is not
    // added.
    for (size_t end = wanted.find('\\'); end != std::string::npos;
         end = wanted.find('\\', end + 1)) {
        keyAt(std::string_view(wanted).substr(0, end));
    }
    return keyAt(wanted);
}

RegKey& RegDocument::keyAt(std::string_view path) {
    std::string wanted = NormalizeKeyPath(path);
    // One lookup finds or inserts; a new key's position is the current size, and its stored path
    // keeps the spelling of the first call.
    const auto [slot, added] = index_.emplace(LowerAscii(wanted), keys_.size());
    if (added) {
        keys_.push_back(RegKey{std::move(wanted), {}});
    }
    return keys_[slot->second];
}

std::optional<RegDocument> ParseRegDocument(std::string_view text) {
    std::string utf8;
    // utf8 is declared outside the branch because text views it for the rest of the function.
    if (text.starts_with(kUtf16Mark)) {
        utf8 = Utf16LeToUtf8(text.substr(kUtf16Mark.size()));
        text = utf8;
    } else if (text.starts_with(kUtf8Mark)) {
        text.remove_prefix(kUtf8Mark.size());
    }
    const std::vector<std::string> lines = JoinContinuations(SplitLines(text));
    RegDocument document;
    // Value positions of each key by lower-cased name, so that a key with many values is read in
    // linear time; a later value of the same name replaces the earlier one.
    std::vector<std::unordered_map<std::string, std::size_t>> valueIndex;
    RegKey* current = nullptr;
    std::size_t currentIndex = 0;
    bool seenHeader = false;
    for (const std::string& line : lines) {
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (!seenHeader) {
            // The first line that is neither blank nor a comment must be a header, matched exactly
            // after the line end is trimmed.
            if (line != kHeader && line != kUnicodeHeader) {
                return std::nullopt;
            }
            seenHeader = true;
        } else if (line.front() == '[') {
            const auto path = ParseKeyLine(line);
            if (!path) {
                return std::nullopt;
            }
            // A key named twice reuses its first entry, so its sections merge; current is reset on
            // each key line and keyAt runs nowhere else here.
            current = &document.keyAt(*path);
            currentIndex = static_cast<std::size_t>(current - document.keys().data());
            // valueIndex grows with keys_ and keeps its entries for a repeated key, so a value in
            // a later section replaces one of the same name.
            valueIndex.resize(document.keys().size());
        } else {
            auto value = ParseValueLine(line);
            // A value line before any key line fails the whole text.
            if (!value || current == nullptr) {
                return std::nullopt;
            }
            // The first spelling of a name stays; a later duplicate changes only type and data, as
            // in RegKey::setValue.
            const auto [slot, added] =
                valueIndex[currentIndex].emplace(LowerAscii(value->name), current->values.size());
            if (added) {
                current->values.push_back(std::move(*value));
            } else {
                current->values[slot->second].type = value->type;
                current->values[slot->second].data = std::move(value->data);
            }
        }
    }
    if (!seenHeader) {
        return std::nullopt;
    }
    return document;
}

std::string FormatRegDocument(const RegDocument& document) {
    std::vector<const RegKey*> keys;
    for (const RegKey& key : document.keys()) {
        keys.push_back(&key);
    }
    // A parent sorts before its children, its path being their prefix; index_ folds case, so no
    // two paths tie and the unstable sort gives one order.
    std::sort(keys.begin(), keys.end(), [](const RegKey* a, const RegKey* b) {
        return std::lexicographical_compare(
            a->path.begin(), a->path.end(), b->path.begin(), b->path.end(),
            [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
    });
    std::string out = std::string(kHeader) + "\n";
    for (const RegKey* key : keys) {
        out += "\n[" + std::string(kRoot);
        // The root key, with its empty path, is written as [HKEY_CURRENT_USER].
        if (!key->path.empty()) {
            out += "\\" + key->path;
        }
        out += "]\n";
        for (const RegValue& value : key->values) {
            // Values keep their stored order; an empty name is written as @, which ParseValueLine
            // reads back as the empty name.
            out += (value.name.empty() ? std::string("@") : Quote(value.name)) + "=" +
                   FormatValueData(value) + "\n";
        }
    }
    return out;
}

}  // namespace platform
