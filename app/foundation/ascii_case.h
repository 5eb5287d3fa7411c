// Letter case of ASCII text, independent of the user's locale: file names, key names and
// settings are compared the way the registry and the INI reader compare them.
#pragma once

#include <string>
#include <string_view>

// `c` made small when it is one of A to Z; every other byte unchanged.
constexpr char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with A to Z made small.
std::string LowerAscii(std::string_view text);

// True when the texts are equal but for the case of A to Z.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);
