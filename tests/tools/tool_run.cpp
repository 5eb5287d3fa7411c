// Starts tintwallctl in a child process and collects what it says.
#include "tool_run.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>

ToolRun RunTintwallctl(const QStringList& arguments, const EnvironmentChanges& changes) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Starts from this process's whole environment, so only the named variables differ: a value
    // adds or replaces one, nullopt removes it.
    for (const auto& [name, value] : changes) {
        if (value) {
            environment.insert(name, *value);
        } else {
            environment.remove(name);
        }
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TINTWALLCTL), arguments);
    ToolRun run;
    // After 60 seconds, or when the start failed, the child is killed and reaped, and the run
    // returns the ToolRun defaults: status -1 with empty output and errors.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.output = process.readAllStandardOutput().toStdString();
    run.errors = process.readAllStandardError().toStdString();
    // A crash keeps status at -1 whatever exitCode reports.
    if (process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    return run;
}

QString TestData(const QString& relative) {
    const char* root = std::getenv("TINTWALL_TEST_DATA");
    // Without TINTWALL_TEST_DATA the root is relative to the working directory, e.g. "a.zip" gives
    // "tests/data/a.zip".
    return QString::fromUtf8(root != nullptr ? root : "tests/data") + "/" + relative;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
