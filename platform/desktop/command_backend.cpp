// A command of the user's choice for any other desktop. The command line is split into a
// program and its arguments once, before the file name is put in, and runs without a shell,
// so that no character of a file name can start another command.
#include "backends.h"
#include "run_program.h"

#include <QtCore/QProcess>

namespace platform::desktop {
namespace {

constexpr const char* kFilePlaceholder = "%f";

// Puts the file in place of every placeholder; a command without one gets the file last.
std::vector<std::string> WithFile(const QStringList& words, const std::string& path) {
    std::vector<std::string> arguments;
    bool placed = false;
    for (const QString& word : words) {
        std::string argument = word.toStdString();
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
    QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
    if (words.isEmpty()) {
        return Failed("the wallpaper command is empty");
    }
    const std::string program = words.takeFirst().toStdString();
    if (const std::string error = RunProgram(program, WithFile(words, path), timeout);
        !error.empty()) {
        return Failed(error);
    }
    return Applied();
}

}  // namespace platform::desktop
