// A command of the user's choice for any other desktop. The command line is split into a
// program and its arguments once, before the file name is put in, and runs without a shell,
// so that no character of a file name can start another command. Words are split as a shell
// would split them (single quotes, double quotes, backslash), with no expansion of any kind.
#include "platform/desktop/backends.h"
#include "platform/desktop/run_program.h"
#include "platform/desktop/setter_process.h"
#include "platform/desktop/setter_record.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>

#include <cctype>
#include <cstring>

namespace platform::desktop {
namespace {

constexpr const char* kFilePlaceholder = "%f";

// Splits a command line into words as a shell does (single quotes, double quotes, backslash),
// expanding nothing.
class WordSplitter {
  public:
    explicit WordSplitter(const std::string& line) : line_(line) {}

    // The words; empty when a quote is left open.
    std::vector<std::string> split() {
        while (at_ < line_.size()) {
            step(line_[at_++]);
        }
        if (quote_ != 0) {
            return {};
        }
        endWord();
        return words_;
    }

  private:
    void step(char c) {
        if (quote_ == '\'') {
            closeOrAdd(c);
        } else if (c == '\\' && isEscapable()) {
            add(line_[at_++]);
        } else if (quote_ == '"') {
            closeOrAdd(c);
        } else if (c == '\'' || c == '"') {
            quote_ = c;
            inWord_ = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            endWord();
        } else {
            add(c);
        }
    }

    // Inside double quotes a backslash escapes only the characters a shell lets it escape.
    bool isEscapable() const {
        if (at_ >= line_.size()) {
            return false;
        }
        return quote_ == 0 || std::strchr("\"\\$`", line_[at_]) != nullptr;
    }

    void closeOrAdd(char c) {
        if (c == quote_) {
            quote_ = 0;
        } else {
            add(c);
        }
    }

    void add(char c) {
        word_ += c;
        inWord_ = true;
    }

    void endWord() {
        if (inWord_) {
            words_.push_back(word_);
        }
        word_.clear();
        inWord_ = false;
    }

    const std::string& line_;
    std::size_t at_ = 0;
    char quote_ = 0;
    bool inWord_ = false;
    std::string word_;
    std::vector<std::string> words_;
};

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

// The process group of the setter this process left running; it gives way to the next setter.
pid_t& RunningSetter() {
    static pid_t group = 0;
    return group;
}

// The setter to end once a new one has set the wallpaper: this process's, else an earlier one's.
pid_t PreviousSetter() {
    const pid_t own = RunningSetter();
    return own != 0 ? own : RecordedSetter();
}

// Empty when the setter counts as having set the wallpaper; else why not.
std::string Failure(const std::string& program, const SetterRun& run) {
    switch (run.state) {
        case SetterRun::State::NotStarted:
            return FilledText(
                QCoreApplication::translate("Wallpaper", "the program %1 cannot be started"),
                program);
        case SetterRun::State::Crashed:
            return FilledText(QCoreApplication::translate("Wallpaper", "the program %1 crashed%2"),
                              program, FirstErrorLine(run.errors));
        case SetterRun::State::Exited:
            if (run.exitStatus != 0) {
                return FilledText(QCoreApplication::translate(
                                      "Wallpaper", "the program %1 failed with exit status %2%3"),
                                  program, std::to_string(run.exitStatus),
                                  FirstErrorLine(run.errors));
            }
            return "";
        case SetterRun::State::StillRunning:
            return "";
    }
    return "";
}

}  // namespace

BackendOutcome RunWallpaperCommand(const std::string& commandLine, const std::string& path,
                                   std::chrono::milliseconds settle) {
    std::vector<std::string> words = WordSplitter(commandLine).split();
    if (words.empty()) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper", "the wallpaper command is empty or has an unclosed quote")));
    }
    const std::string program = words.front();
    words.erase(words.begin());
    const SetterRun run = StartSetter(program, WithFile(words, path), settle);
    if (const std::string failure = Failure(program, run); !failure.empty()) {
        // The setter before stays: it still shows the last wallpaper that was set.
        return Failed(failure);
    }
    const pid_t previous = PreviousSetter();
    RunningSetter() = run.state == SetterRun::State::StillRunning ? run.group : 0;
    RecordSetter(RunningSetter());
    EndSetter(previous);
    return Applied();
}

}  // namespace platform::desktop
