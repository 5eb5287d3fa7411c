// Child processes for the backends that drive a desktop's own command.
#include "platform/desktop/run_program.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include <signal.h>
#include <unistd.h>

namespace platform::desktop {
namespace {

constexpr qsizetype kLongestErrorLine = 200;

}  // namespace

std::string FirstErrorLine(const std::string& errors) {
    // The whole text is trimmed first so leading blank lines are skipped. Then its first line is
    // trimmed and cut to 200 bytes, so "\n  oops\nmore" gives ": oops". Splitting an empty text
    // yields one empty part, so constFirst always has an element.
    const QByteArray line =
        QByteArray::fromStdString(errors).trimmed().split('\n').constFirst().trimmed().left(
            kLongestErrorLine);
    return line.isEmpty() ? std::string() : ": " + line.toStdString();
}

std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                       std::chrono::milliseconds timeout) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    // A program that reads its input gets end of file at once instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    // Only the standard output is discarded; the error output stays readable for FirstErrorLine.
    process.setStandardOutputFile(QProcess::nullDevice());
    // A group of its own, so that whatever it starts ends with it at the timeout.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QString::fromStdString(program), list);
    // The timeout applies twice: once to starting and once again to finishing.
    if (!process.waitForStarted(static_cast<int>(timeout.count()))) {
        return "the program " + program + " cannot be started";
    }
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
        // Collects the killed child, waiting at most one second.
        process.waitForFinished(1000);
        return "the program " + program + " did not finish in time";
    }
    // A crash is checked before the exit code, because a crashed child has no meaningful exit
    // code.
    if (process.exitStatus() != QProcess::NormalExit) {
        return "the program " + program + " crashed";
    }
    if (process.exitCode() != 0) {
        return "the program " + program + " failed with exit status " +
               std::to_string(process.exitCode()) +
               FirstErrorLine(process.readAllStandardError().toStdString());
    }
    return "";
}

}  // namespace platform::desktop
