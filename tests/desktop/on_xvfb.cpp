// on_xvfb PROGRAM [ARGUMENT...]: runs the program on an X server of its own, started for it and
// ended after it, and exits with the program's status. For CTest entries that need a display.
#include "tool_run.h"
#include "xvfb_server.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: on_xvfb PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const XvfbServer server("1280x1024x24");
    if (server.display().empty()) {
        std::fprintf(stderr, "on_xvfb: %s\n",
                     server.installed() ? "Xvfb did not come up" : "Xvfb is not installed");
        return 1;
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ToolRun run = RunTool(arguments, WithEnvironment({{"DISPLAY", server.display()}}));
    std::fwrite(run.out.data(), 1, run.out.size(), stdout);
    std::fwrite(run.err.data(), 1, run.err.size(), stderr);
    return run.status < 0 ? 1 : run.status;
}
