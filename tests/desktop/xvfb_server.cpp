// Xvfb started for a test, on the display it reports.
#include "xvfb_server.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <map>

// installed_ is set before the pipe is made. When pipe2 fails, installed() is therefore true while
// display() stays empty.
XvfbServer::XvfbServer(const std::string& screen, const std::vector<std::string>& arguments) {
    const std::string program = FindProgram("Xvfb");
    installed_ = !program.empty();
    int displayPipe[2];
    if (!installed_ || pipe2(displayPipe, O_CLOEXEC) != 0) {
        return;
    }
    std::vector<std::string> command = {program,   "-displayfd", std::to_string(displayPipe[1]),
                                        "-screen", "0",          screen};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.insert(command.end(), {"-nolisten", "tcp"});
    server_ = std::make_unique<ChildProcess>(command, std::map<std::string, std::string>{},
                                             displayPipe[1]);
    // Closing the parent's copy of the write end leaves Xvfb as the only writer. The pipe then
    // reaches end of file once Xvfb exits, instead of staying open.
    close(displayPipe[1]);
    const std::string number = ReadLineFrom(displayPipe[0], std::chrono::seconds(15));
    close(displayPipe[0]);
    // An empty line means Xvfb reported nothing in time, and display_ stays empty.
    if (!number.empty()) {
        display_ = ":" + number;
    }
}
