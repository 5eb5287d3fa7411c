// The XDG autostart desktop entry that stands for the log-on Run value.
#include "platform/system/autostart.h"

#include "app/foundation/ascii_case.h"

#include "platform/system/atomic_file.h"
#include "platform/system/xdg_folders.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace platform {
namespace {

// An Exec argument in double quotes: ", `, $ and \ are escaped inside the quotes, and "%" is
// doubled because it introduces field codes.
std::string QuoteExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c == '%' ? std::string("%%") : std::string(1, c);
    }
    return quoted + "\"";
}

// A desktop-entry string value: backslashes and control characters are escaped.
std::string EscapeEntryValue(const std::string& value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// True when the file at `path` is a regular file holding exactly `text`.
bool HoldsExactly(const std::string& path, const std::string& text) {
    std::ifstream file(path, std::ios::binary);
    std::string held(text.size() + 1, '\0');
    file.read(held.data(), static_cast<std::streamsize>(held.size()));
    held.resize(static_cast<std::size_t>(file.gcount()));
    std::error_code error;
    return held == text && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string AutostartFilePath(const std::string& programName) {
    const std::string configHome = ConfigHome();
    if (configHome.empty()) {
        return {};
    }
    return configHome + "autostart/" + LowerAscii(programName) + ".desktop";
}

bool WriteAutostartEntry(const std::string& programName, const std::string& executablePath,
                         const std::string& argument) {
    const std::string path = AutostartFilePath(programName);
    if (path.empty() || executablePath.empty()) {
        return false;
    }
    const std::string exec = QuoteExecArgument(executablePath) + " " + argument;
    const std::string entry =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=" +
        EscapeEntryValue(programName) +
        "\n"
        "Comment=Changes the desktop wallpaper to expositions of art\n"
        "Exec=" +
        EscapeEntryValue(exec) +
        "\n"
        // A program removed since leaves an entry that the session skips instead of failing.
        "TryExec=" +
        EscapeEntryValue(executablePath) +
        "\n"
        // The name the installed icon has in the icon theme.
        "Icon=net.quillmar.Tintwall\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    // The program writes its entry at every start: an entry that already says this is left as it
    // is, which spares the start a write that waits for the disk.
    if (HoldsExactly(path, entry)) {
        return true;
    }
    return ReplaceFileAtomically(path, entry);
}

bool IsInBuildFolder(const std::string& executablePath) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(executablePath).parent_path();
    for (int step = 0; step < 2 && !folder.empty(); ++step, folder = folder.parent_path()) {
        if (std::filesystem::is_regular_file(folder / "CMakeCache.txt", error)) {
            return true;
        }
    }
    return false;
}

bool RemoveAutostartEntry(const std::string& programName) {
    const std::string path = AutostartFilePath(programName);
    return path.empty() || ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform
