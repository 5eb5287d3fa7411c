// Getting a password without it ever appearing in the process list or on the screen.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "tool.h"

namespace zipmore_tool {

namespace {

std::string read_line(int terminal) {
    std::string line;
    char c = 0;
    // Reading stops at a newline, end of input or a failed read; the newline is dropped, a
    // carriage return before it is kept.
    while (::read(terminal, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

std::string prompt(int terminal) {
    const char text[] = "Password: ";
    if (::write(terminal, text, sizeof text - 1) < 0) {
        return "";
    }
    termios saved{};
    const bool can_hide = ::tcgetattr(terminal, &saved) == 0;
    // Echo is turned off only when the terminal's settings could be read; TCSAFLUSH also discards
    // input typed ahead.
    if (can_hide) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(terminal, TCSAFLUSH, &quiet);
    }
    std::string password = read_line(terminal);
    if (can_hide) {
        ::tcsetattr(terminal, TCSAFLUSH, &saved);
    }
    // Stands in for the newline the user typed but did not see.
    if (::write(terminal, "\n", 1) < 0) {
        return password;
    }
    return password;
}

}  // namespace

std::string read_password() {
    if (const char* value = std::getenv("ZIPMORE_PASSWORD")) {
        return value;
    }
    // With no terminal on standard input there is no prompt and the password is empty.
    if (!::isatty(STDIN_FILENO)) {
        return "";
    }
    // The prompt goes to /dev/tty, so it still reaches the user when standard output is
    // redirected; O_CLOEXEC keeps the descriptor from child processes.
    const int terminal = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (terminal < 0) {
        return "";
    }
    std::string password = prompt(terminal);
    ::close(terminal);
    return password;
}

}  // namespace zipmore_tool
