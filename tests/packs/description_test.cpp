// The integer rule and the INI rules of pack descriptions.
#include "packs/integer_text.h"
#include "packs/pack_description.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// std::nullopt means the text is refused.
struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(PackIntegerTest, ConvertsOnlyWhatTheRuleAllows) {
    // The rows show the rule. Decimal may carry a sign. Hex takes "0x", "0X", "$", "x" or "X" and
    // no sign. Leading spaces are allowed, but tabs and any trailing character are not. Hex is
    // read as a 32-bit pattern, so "$FFFFFFFF" is -1 and "0x80000000" is the minimum. Leading
    // zeros do not count towards the width, so "0x000000000000001" is 1, while "$100000000" has
    // nine significant digits and is refused. "-2147483647 - 1" is written that way because
    // 2147483648 does not fit an int literal.
    const IntegerCase cases[] = {
        {"10", 10},
        {"0x0A", 10},
        {"0X0a", 10},
        {"$A", 10},
        {"xA", 10},
        {"Xa", 10},
        {"  10", 10},
        {"+7", 7},
        {"-5", -5},
        {"0012", 12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"0x80000000", -2147483647 - 1},
        {"0x000000000000001", 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"10 ", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"-$A", std::nullopt},
        {"+0x1", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"ten", std::nullopt},
        {"\t1", std::nullopt},
        {"0xG", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(ParsePackInteger(c.text), c.value) << "text '" << c.text << "'";
    }
}

// One lookup: comment is the description text, setting is the key read from section "Pack", and
// expected is the string ReadString must return.
struct LookupCase {
    const char* name;
    std::string comment;
    const char* setting;
    const char* expected;  // "<default>" for the default
};

// The rows show the rules. Lines may end in CRLF, LF or CR. Names match without case. The key must
// end exactly at "=", and the value is everything after the first "=", kept verbatim. A section
// line starts with "[" in the first column and its name runs to the last "]", so "[Pack]]" names
// "Pack]". Only the first matching section is searched, the first matching key wins, a line
// starting with ";" is a comment, and a NUL ends the text.
TEST(PackDescriptionTest, LookupFollowsTheIniRules) {
    const LookupCase cases[] = {
        {"plain", "[Pack]\r\nName=Art\r\n", "Name", "Art"},
        {"LF only", "[Pack]\nName=Art\n", "Name", "Art"},
        {"CR only", "[Pack]\rName=Art\r", "Name", "Art"},
        {"no final break", "[Pack]\nName=Art", "Name", "Art"},
        {"section and key in other case", "[pACK]\nnAmE=Art\n", "Name", "Art"},
        {"blank before equals hides", "[Pack]\nName =Art\n", "Name", "<default>"},
        {"blank after equals is kept", "[Pack]\nName= Art\n", "Name", " Art"},
        {"trailing blanks are kept", "[Pack]\nName=Art  \n", "Name", "Art  "},
        {"value keeps later equals", "[Pack]\nName=a=b\n", "Name", "a=b"},
        {"empty value", "[Pack]\nName=\n", "Name", ""},
        {"leading blank before bracket", " [Pack]\nName=Art\n", "Name", "<default>"},
        {"blanks inside brackets", "[ Pack ]\nName=Art\n", "Name", "<default>"},
        {"lines before any section", "Name=Early\n[Pack]\nName=Art\n", "Name", "Art"},
        {"first line wins", "[Pack]\nName=First\nName=Second\n", "Name", "First"},
        {"second section never read", "[Pack]\nAuthor=A\n[Pack]\nName=Art\n", "Name", "<default>"},
        {"other section", "[Other]\nName=Art\n", "Name", "<default>"},
        {"line without equals", "[Pack]\nName\n", "Name", "<default>"},
        {"comment line", "[Pack]\n;Name=Hidden\n", "Name", "<default>"},
        {"comment-like key elsewhere", "[Pack]\n ;Name=x\nName=Art\n", "Name", "Art"},
        {"NUL ends the text", std::string("[Pack]\nName=Art\0Ignored\n", 23), "Name", "Art"},
        {"NUL first", std::string("\0[Pack]\nName=Art\n", 17), "Name", "<default>"},
        {"leading blank key", "[Pack]\n Name=Art\n", "Name", "<default>"},
        {"section closes at last bracket", "[Pack]]\nName=Art\n", "Name", "<default>"},
        {"no text", "", "Name", "<default>"},
    };
    for (const LookupCase& c : cases) {
        const TPackDescription description(c.comment);
        EXPECT_EQ(description.ReadString("Pack", c.setting, "<default>"), c.expected) << c.name;
    }
}

// ReadInteger applies the pack integer rule to the raw value and falls back to the default on any
// refusal. So "10 " gives 0, and " 10" gives 10 because leading blanks are allowed by the rule.
TEST(PackDescriptionTest, IntegerSettingsConvertOrFallBack) {
    const struct {
        const char* line;
        std::int32_t expected;
    } cases[] = {
        {"Icon=10", 10},  {"Icon=0x0A", 10}, {"Icon=$A", 10}, {"Icon=10 ", 0}, {"Icon=ten", 0},
        {"Icon= 10", 10}, {"Icon=-3", -3},   {"Icon=", 0},    {"Icon =10", 0},
    };
    for (const auto& c : cases) {
        const TPackDescription description(std::string("[Pack]\n") + c.line + "\n");
        EXPECT_EQ(description.ReadInteger("Pack", "Icon", 0), c.expected) << c.line;
    }
    const TPackDescription missing("[Pack]\nName=x\n");
    // A missing key returns the caller's default, 42 here.
    EXPECT_EQ(missing.ReadInteger("Pack", "Icon", 42), 42);
}

// Only ASCII letters fold. "é" and "É" are different UTF-8 bytes and stay unequal, while "t"
// against "T" between equal "é" bytes still matches.
TEST(PackDescriptionTest, NamesCompareOnlyAsciiLettersWithoutCase) {
    EXPECT_TRUE(SameTextIgnoringCase("NAME", "name"));
    EXPECT_FALSE(SameTextIgnoringCase("Name", "Nam"));
    // Non-ASCII letters of UTF-8 text are compared exactly.
    EXPECT_FALSE(SameTextIgnoringCase("\xC3\xA9", "\xC3\x89"));
    EXPECT_TRUE(SameTextIgnoringCase("\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9"));
}

}  // namespace
