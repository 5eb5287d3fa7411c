// A D-Bus session bus of the test's own, so that no test talks to the user's desktop.
#pragma once

#include "child_process.h"

#include <QtDBus/QDBusConnection>

#include <memory>
#include <string>

class PrivateBus {
  public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the bus daemon is not installed or did not come up.
    const std::string& address() const { return address_; }
    // A connection of the test process to this bus.
    QDBusConnection connection() const;
    // Waits until some process owns the name.
    bool waitForName(const QString& name) const;

  private:
    std::unique_ptr<ChildProcess> daemon_;
    std::string configFile_;
    std::string address_;
    QString connectionName_;
};
