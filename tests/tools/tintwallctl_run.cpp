// Runs tintwallctl through the tests' one tool runner.
#include "tintwallctl_run.h"

// The tool's path comes first, then each argument in order, converted from QString; the changes
// reach the child only through WithEnvironment.
ToolRun RunTintwallctl(const QStringList& arguments, const EnvironmentChanges& changes) {
    std::vector<std::string> command{TINTWALLCTL};
    for (const QString& argument : arguments) {
        command.push_back(argument.toStdString());
    }
    return RunTool(command, WithEnvironment(changes));
}

QString TestData(const QString& relative) {
    return QString::fromStdString(TestDataPath(relative.toStdString()));
}

// An empty part always counts as contained, since find of an empty string returns 0.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
