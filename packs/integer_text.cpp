// Decimal and hexadecimal numbers as pack authors write them.
#include "packs/integer_text.h"

#include <algorithm>

namespace {

// Hexadecimal may use all 32 bits; the top bit later makes the value negative.
constexpr std::uint64_t kHexLimit = 0xFFFFFFFFu;
constexpr std::uint64_t kPositiveLimit = 0x7FFFFFFFu;
// A negative magnitude may reach 2147483648, so that INT32_MIN parses.
constexpr std::uint64_t kNegativeLimit = 0x80000000u;

// 99 fails `value < base` for both bases. A letter in base 10 also fails: 'a' gives 10, which is
// not below 10.
int DigitValue(char c, int base) {
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// The digits' value, or nothing when there are none, one is not a digit, or the value exceeds
// `limit`; the accumulator is capped so that a long run of digits cannot overflow it.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        // The limit is checked after each digit, so value is at most 0xFFFFFFFF here, and value
        // times 16 plus 15 still fits in 64 bits.
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    return value;
}

// This is called only after HasHexPrefix. "0x" is tested first so that its '0' is not left behind
// as a digit.
std::string_view HexDigitsAfterPrefix(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return text.substr(2);
    }
    return text.substr(1);
}

bool HasHexPrefix(std::string_view text) {
    return text.starts_with('$') || text.starts_with('x') || text.starts_with('X') ||
           text.starts_with("0x") || text.starts_with("0X");
}

}  // namespace

std::optional<std::int32_t> ParsePackInteger(std::string_view text) {
    // Only spaces are skipped. All-blank text is removed entirely, and the empty rest gives no
    // value.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (HasHexPrefix(text)) {
        const auto value = ParseDigits(HexDigitsAfterPrefix(text), 16, kHexLimit);
        if (!value) {
            return std::nullopt;
        }
        // "$FFFFFFFF" gives 0xFFFFFFFF, which converts to -1; "0x80000000" gives INT32_MIN.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
    // A sign is only read on the decimal path, so "-$1" fails at '$'.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const auto value = ParseDigits(text, 10, negative ? kNegativeLimit : kPositiveLimit);
    if (!value) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<std::int64_t>(*value);
    // The negation is done in 64 bits, so "-2147483648" negates 2147483648 without overflow.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
