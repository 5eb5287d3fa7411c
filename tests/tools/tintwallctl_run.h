// Runs tintwallctl as a user would, with an environment of the test's choice.
#pragma once

#include "tool_run.h"

#include <QString>
#include <QStringList>

#include <string>

// Variables set (a value) or removed (no value) for the child.
using EnvironmentChanges = decltype(ToolOptions::environment);

ToolRun RunTintwallctl(const QStringList& arguments, const EnvironmentChanges& changes = {});

// A fixture file of tests/data.
QString TestData(const QString& relative);

bool Contains(const std::string& text, const std::string& part);
