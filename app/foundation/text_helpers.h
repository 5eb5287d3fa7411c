// Small text helpers shared by the pack reader and the pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The parts of `text` between the separators; always one part more than there are separators.
// The text ends at its first zero byte.
std::vector<std::string> SplitText(std::string_view text, char separator);

// The items with `separator` between each two neighbours.
std::string JoinTexts(const std::vector<std::string>& items, std::string_view separator);

// The file name of a path without its folder and its last extension. Folders end at "/", "\"
// or a drive's ":".
std::string BaseFileName(std::string_view path);

// The folder of a path: up to and including its last "/"; empty when it has none.
std::string FolderOfPath(std::string_view path);

// Lower-case English words for 0..99 ("none", "twenty one"), digits from 100, empty below 0.
std::string CountInWords(int n);

// The text with its first character made a capital when it is one of a to z.
std::string CapitalizeFirst(std::string text);

// The text with every control character written as "\xNN" (lower-case hex), so that a name from
// an archive cannot move the cursor or retitle a terminal: bytes below 0x20, DEL, and the C1
// controls U+0080 to U+009F (both bytes of their UTF-8 form). Everything else is kept.
std::string EscapeControls(std::string_view text);
