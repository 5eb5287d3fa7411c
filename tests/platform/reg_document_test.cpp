/*
 * Tests the registry export text. FormatRegDocument writes a RegDocument of keys holding typed
 * byte values, and ParseRegDocument reads text back into an optional document that is empty on
 * malformed input. Key paths and value names match regardless of case, and only HKEY_CURRENT_USER
 * is accepted as the root. The tests cover round trips, the forms editors write, refused input,
 * both text encodings, and output size on hostile input.
 */
#include "platform/system/reg_document.h"

#include <gtest/gtest.h>

namespace {

using platform::FormatRegDocument;
using platform::ParseRegDocument;
using platform::RegDocument;
using platform::RegType;
using platform::RegValue;

// Casts the enum to the raw uint32 field; rows can also pass raw numbers outside the enum, as the
// "Multi" value's 7 does.
RegValue Value(std::string name, RegType type, std::vector<std::uint8_t> data) {
    return RegValue{std::move(name), static_cast<std::uint32_t>(type), std::move(data)};
}

TEST(RegDocument, EveryValueTypeSurvivesARoundTrip) {
    RegDocument document;
    auto& key = document.ensureKey("\\Software\\Quillmar\\Tintwall\\Options");
    key.setValue(Value("Count", RegType::Dword, {0x18, 0, 0, 0x80}));
    key.setValue(Value("Time", RegType::Binary, {0, 0, 0, 0, 0, 0xC0, 0xE6, 0x40}));
    key.setValue(Value("Empty", RegType::Binary, {}));
    // The quote, backslash and equals sign need escaping or quoting, and 0xC3 0xA9 is a multi-byte
    // UTF-8 character that must pass unchanged.
    key.setValue(Value("Text", RegType::String, {'a', '"', 'b', '\\', 'c', '=', 0xC3, 0xA9}));
    // The empty name is the default value, the one an editor file writes as @.
    key.setValue(Value("", RegType::String, {'d'}));
    key.setValue(RegValue{"Multi", 7, {'x', 0, 0}});

    const std::string text = FormatRegDocument(document);
    const auto parsed = ParseRegDocument(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    // Formatting the parsed document must reproduce the text byte for byte, so formatting is
    // stable across a read.
    EXPECT_EQ(FormatRegDocument(*parsed), text);
    // Finds the key with different case and without the leading backslash.
    const auto* options = parsed->findKey("software\\QUILLMAR\\tintwall\\options");
    ASSERT_NE(options, nullptr);
    for (const RegValue& original : key.values) {
        const RegValue* read = options->findValue(original.name);
        ASSERT_NE(read, nullptr) << original.name;
        EXPECT_EQ(read->type, original.type) << original.name;
        EXPECT_EQ(read->data, original.data) << original.name;
    }
    EXPECT_NE(text.find("\"Count\"=dword:80000018"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Time\"=hex:00,00,00,00,00,c0,e6,40"), std::string::npos) << text;
    EXPECT_NE(parsed->findKey("\\Software\\Quillmar"), nullptr) << "parents are listed as keys";
}

TEST(RegDocument, ReadsWhatRegistryEditorsWrite) {
    // Uses CRLF line ends, a comment line, a hex list continued with a backslash onto an indented
    // line, @ for the default value, and a one-digit dword that is widened to four little-endian
    // bytes.
    const auto parsed = ParseRegDocument(
        "REGEDIT4\r\n\r\n; a comment\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n"
        "\"Long\"=hex:01,02,\\\r\n  03,04\r\n@=\"default\"\r\n\"N\"=dword:1\r\n");
    ASSERT_TRUE(parsed.has_value());
    const auto* key = parsed->findKey("Software\\A");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->findValue("long")->data, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(key->findValue("")->data,
              (std::vector<std::uint8_t>{'d', 'e', 'f', 'a', 'u', 'l', 't'}));
    EXPECT_EQ(key->findValue("N")->data, (std::vector<std::uint8_t>{1, 0, 0, 0}));
}

TEST(RegDocument, RefusesTextThatIsNotInTheExportFormat) {
    // Each case must give no document at all, not a partial one. "dword too long" has nine hex
    // digits, more than 32 bits, and "odd hex byte" has a one-digit byte.
    const std::pair<const char*, std::string> cases[] = {
        {"no header", "[HKEY_CURRENT_USER\\A]\n\"x\"=dword:00000001\n"},
        {"empty", ""},
        {"value before any key", "REGEDIT4\n\"x\"=dword:00000001\n"},
        {"other root", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n"},
        {"unterminated key", "REGEDIT4\n[HKEY_CURRENT_USER\\A\n"},
        {"unterminated text", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=\"abc\n"},
        {"bad escape", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=\"a\\nb\"\n"},
        {"dword too long", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=dword:123456789\n"},
        {"dword not hex", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=dword:0000001g\n"},
        {"odd hex byte", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=hex:0,01\n"},
        {"trailing comma", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"x\"=hex:01,\n"},
        {"truncated line", "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"AutoChange"},
        {"garbage", "REGEDIT4\n\x01\x02\x03\n"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_FALSE(ParseRegDocument(text).has_value()) << name;
    }
}

TEST(RegDocument, ReadsAByteOrderMarkAndTheUnicodeExport) {
    // The same key in two encodings; in both, the é must come back as the UTF-8 bytes 0xC3 0xA9.
    const std::string utf8 = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\A]\n\"N\"=\"Caf\xC3\xA9\"\n";
    std::string utf16 = "\xFF\xFE";
    const std::u16string units =
        u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n"
        u"\"N\"=\"Caf\u00E9\"\r\n";
    // Builds UTF-16 little-endian by hand after the FF FE mark: the low byte of each unit first,
    // then the high byte.
    for (const char16_t unit : units) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 export", utf16},
    };
    for (const auto& [name, text] : cases) {
        const auto parsed = ParseRegDocument(text);
        ASSERT_TRUE(parsed.has_value()) << name;
        const auto* key = parsed->findKey("Software\\A");
        ASSERT_NE(key, nullptr) << name;
        ASSERT_NE(key->findValue("N"), nullptr) << name;
        EXPECT_EQ(key->findValue("N")->data, (std::vector<std::uint8_t>{'C', 'a', 'f', 0xC3, 0xA9}))
            << name;
    }
}

// Hostile files: a key nested thousands of levels deep is kept as one key (its parents are not
// written out, which made the file grow with the square of its size), and a key with many
// values, some repeated, is read with the last of each name.
TEST(RegDocument, ADeepKeyOrManyValuesAreRewrittenNoLarger) {
    // 4000 levels of "\\k" below the root.
    std::string deep = "REGEDIT4\n[HKEY_CURRENT_USER";
    for (int i = 0; i < 4000; ++i) {
        deep += "\\k";
    }
    deep += "]\n\"v\"=dword:00000001\n";
    std::string many = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\A]\n";
    constexpr int kValues = 80000;
    // i % 40000 picks the name and i / 40000 is 0 for the first half and 1 for the second. Each
    // name therefore appears twice, first as 00000000 and then as 00000001, and the later one must
    // win.
    for (int i = 0; i < kValues; ++i) {
        many += "\"v" + std::to_string(i % (kValues / 2)) + "\"=dword:" + std::string(7, '0') +
                std::to_string(i / (kValues / 2)) + "\n";
    }
    // The size bound holds both for the deep key and for the repeated values.
    for (const std::string& text : {deep, many}) {
        const auto parsed = ParseRegDocument(text);
        ASSERT_TRUE(parsed.has_value());
        // The writer's layout may add a blank line, never a copy of the key's parents.
        EXPECT_LE(FormatRegDocument(*parsed).size(), text.size() + 1);
    }
    const auto manyParsed = ParseRegDocument(many);
    const auto* key = manyParsed->findKey("Software\\A");
    ASSERT_NE(key, nullptr);
    // Only 40000 values remain, one per name.
    EXPECT_EQ(key->values.size(), kValues / 2u);
    EXPECT_EQ(key->findValue("v7")->data, (std::vector<std::uint8_t>{1, 0, 0, 0}));
}

}  // namespace
