// A command of the user's choice for any other desktop. The command line is split into a
// program and its arguments once, before the file name is put in, and runs without a shell,
// so that no character of a file name can start another command. Words are split as a shell
// would split them (single quotes, double quotes, backslash), with no expansion of any kind.
#include "backends.h"
#include "run_program.h"

#include <cctype>
#include <cstring>

namespace platform::desktop {
namespace {

constexpr const char* kFilePlaceholder = "%f";

// The words of a command line; empty when a quote is left open.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == '\'') {
            quote = c == '\'' ? 0 : quote;
            word += c == '\'' ? "" : std::string(1, c);
        } else if (c == '\\' && i + 1 < line.size() &&
                   (quote == 0 || std::strchr("\"\\$`", line[i + 1]))) {
            word += line[++i];
            inWord = true;
        } else if (quote == '"') {
            quote = c == '"' ? 0 : quote;
            word += c == '"' ? "" : std::string(1, c);
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) {
                words.push_back(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote != 0) {
        return {};
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

// Puts the file in place of every placeholder; a command without one gets the file last.
std::vector<std::string> WithFile(const std::vector<std::string>& words, const std::string& path) {
    std::vector<std::string> arguments;
    bool placed = false;
    for (std::string argument : words) {
        for (std::size_t at = argument.find(kFilePlaceholder); at != std::string::npos;
             at = argument.find(kFilePlaceholder, at + path.size())) {
            argument.replace(at, 2, path);
            placed = true;
        }
        arguments.push_back(std::move(argument));
    }
    if (!placed) {
        arguments.push_back(path);
    }
    return arguments;
}

}  // namespace

BackendOutcome RunWallpaperCommand(const std::string& commandLine, const std::string& path,
                                   std::chrono::milliseconds timeout) {
    std::vector<std::string> words = SplitWords(commandLine);
    if (words.empty()) {
        return Failed("the wallpaper command is empty or has an unclosed quote");
    }
    const std::string program = words.front();
    words.erase(words.begin());
    if (const std::string error = RunProgram(program, WithFile(words, path), timeout);
        !error.empty()) {
        return Failed(error);
    }
    return Applied();
}

}  // namespace platform::desktop
