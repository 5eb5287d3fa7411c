// The failure codes' texts in the user's language: the zip library words its codes in English,
// the window and the start-up messages show them translated.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The text of `code` without a full stop, in the user's language; the library's own English text
// for a code this table does not know.
std::string CodeMessage(std::uint32_t code);

// The English text of every code the table knows, for a test that it matches the library's.
struct CodeText {
    std::uint32_t code;
    const char* text;
};
std::span<const CodeText> CodeTexts();
