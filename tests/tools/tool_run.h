// Runs tintwallctl as a user would, with an environment of the test's choice.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>

struct ToolRun {
    int status = -1;  // the exit status; -1 when the tool crashed or hung
    std::string output;
    std::string errors;
};

// Changes to the test's environment: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::map<QString, std::optional<QString>>;

ToolRun RunTintwallctl(const QStringList& arguments, const EnvironmentChanges& changes = {});

// A fixture file of tests/data.
QString TestData(const QString& relative);

bool Contains(const std::string& text, const std::string& part);
