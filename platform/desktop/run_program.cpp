// Child processes for the backends that drive a desktop's own command.
#include "platform/desktop/run_program.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

namespace platform::desktop {
namespace {

constexpr qsizetype kLongestErrorLine = 200;

// What the program said about its failure, to hand on with the reason.
std::string FirstErrorLine(const QByteArray& errors) {
    const QByteArray line =
        errors.trimmed().split('\n').constFirst().trimmed().left(kLongestErrorLine);
    return line.isEmpty() ? std::string() : ": " + line.toStdString();
}

}  // namespace

std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       std::chrono::milliseconds timeout) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted(static_cast<int>(timeout.count()))) {
        return "the program " + program + " cannot be started";
    }
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        process.kill();
        process.waitForFinished(1000);
        return "the program " + program + " did not finish in time";
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        return "the program " + program + " crashed";
    }
    if (process.exitCode() != 0) {
        return "the program " + program + " failed with exit status " +
               std::to_string(process.exitCode()) + FirstErrorLine(process.readAllStandardError());
    }
    return "";
}

}  // namespace platform::desktop
