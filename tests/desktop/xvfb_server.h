// An X server of the test's own: Xvfb on a display number it chooses itself and reports through
// a descriptor (-displayfd), so that tests running at once never share or wait for a display.
#pragma once

#include "child_process.h"

#include <memory>
#include <string>
#include <vector>

class XvfbServer {
  public:
    // Starts Xvfb with screen 0 of `screen` ("WIDTHxHEIGHTxDEPTH") and the further arguments;
    // waits at most 15 seconds for it to come up. The server ends when this goes.
    explicit XvfbServer(const std::string& screen, const std::vector<std::string>& arguments = {});

    // False when Xvfb is not installed (the test then skips).
    bool installed() const { return installed_; }
    // ":N" once the server is up; empty when it is not installed or did not come up.
    const std::string& display() const { return display_; }

  private:
    bool installed_ = false;
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};
