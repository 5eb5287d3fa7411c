// An X server of the test's own (Xvfb) for the tray tests, started before the application
// object, and the main window with a test clock and scripted dialogs.
#pragma once

#include "agent/agent_clock.h"
#include "user_dialogs.h"
#include "xvfb_server.h"

#include <memory>
#include <string>

// Starts Xvfb and points DISPLAY and Qt's platform at it; empty display() when it failed.
class XServer {
  public:
    XServer();
    const std::string& display() const { return server_.display(); }

  private:
    XvfbServer server_;
};

class TestClock : public TAgentClock {
  public:
    double MonotonicSeconds() const override { return 1000.0; }
    double LocalNowDays() const override { return 46091.5; }
};

class SilentDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override { return true; }
    void ShowError(const std::string& text) override { errors += text + "\n"; }
    void ShowProblem(const std::string& text) override { errors += text + "\n"; }
    bool ConfirmRemovePack(const std::string&, const std::string&) override { return false; }
    std::string ChoosePackToInstall(QWidget*) override { return {}; }
    std::string errors;
};

// Copies the shipped pack into a private pack folder and lets the wallpaper "setter" succeed.
void PrepareTrayTestHome(const std::string& home);
