// The five commands of the zipmore tool.
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <utility>

#include "app/foundation/text_helpers.h"
#include "tool.h"
#include "zipmore/task.h"

namespace zipmore_tool {

namespace {

// An empty archive has no entries and so needs no password.
bool any_encrypted(const zipmore::zip& archive) {
    for (const zipmore::zip_entry& item : archive.entries) {
        if (item.flags & (zipmore::kind_traditional | zipmore::kind_aes_mask)) {
            return true;
        }
    }
    return false;
}

// Asks for a password only when the archive needs one, so listing never prompts.
std::string password_for(const std::string& path) {
    // The directory is read here only to check the flags; the task opens the archive on its own
    // later.
    zipmore::zip archive(path);
    archive.read_directory();
    return any_encrypted(archive) ? read_password() : "";
}

// The code of a failed write (a full disk, a closed pipe), or 0.
std::uint32_t write_all(const std::uint8_t* bytes, std::size_t count) {
    // A partial write moves on by the count written: asked for 10 bytes and given 4, the next call
    // sends 6 from bytes + 4.
    while (count > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes, count);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes carries no errno and is reported as a full disk.
        if (n <= 0) {
            return n < 0 ? zipmore::code_from_errno(errno) : zipmore::error_disk_full;
        }
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return zipmore::error_none;
}

// Prints one "code<TAB>name" line per entry visited, including one during which a read failed.
struct entry_lines {
    // test leaves the prefix empty; extract passes the absolute destination folder.
    entry_lines(std::FILE* stream, bool with_passes, std::string destination = "")
        : out(stream), passes(with_passes), prefix(std::move(destination)) {}

    std::FILE* out;
    bool passes;
    std::string prefix;  // taken off again, so lines show the names the archive holds
    std::string current;
    bool inside = false;

    // The inside flag keeps each entry to at most one line: the first done or error after its
    // entry event prints it and clears the flag.
    void handle(int event, zipmore::task& job, void* subject) {
        if (event == zipmore::event_entry) {
            // Names from the archive reach the terminal with their control characters escaped.
            current = EscapeControls(
                static_cast<zipmore::zip_entry*>(subject)->name.substr(prefix.size()));
            inside = true;
        } else if (event == zipmore::event_done && inside) {
            // Without passes, as for extract, only failures are printed.
            if (passes) {
                std::fprintf(out, "0\t%s\n", current.c_str());
            }
            inside = false;
        } else if (event == zipmore::event_error && inside) {
            // A failure of the archive itself shows only in the closing lines.
            std::fprintf(out, "%" PRIu32 "\t%s\t%s\n", job.error, current.c_str(),
                         zipmore::system_message(job.error).c_str());
            inside = false;
        }
    }
};

// Makes a relative folder absolute and ends it with '/': in /home/x, "out" becomes "/home/x/out/"
// and "." or "" becomes "/home/x/". If getcwd fails, the folder comes back unchanged, without the
// slash being added.
std::string absolute_folder(const std::string& directory) {
    std::string folder = directory;
    if (folder.empty() || folder.front() != '/') {
        std::string here(4096, '\0');
        if (::getcwd(here.data(), here.size()) == nullptr) {
            return folder;
        }
        // Cuts the 4096-byte buffer at the first NUL, the end of the path getcwd wrote.
        here.resize(here.find('\0'));
        folder = here + "/" + (folder == "." ? "" : folder);
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace

std::uint32_t list_command(const std::string& path) {
    zipmore::zip archive(path);
    // When opening fails, nothing is read, the loop finds no entries and the open error is
    // returned.
    if (archive.error == 0) {
        archive.read_directory();
    }
    for (const zipmore::zip_entry& item : archive.entries) {
        // Size, packed size, CRC as eight hex digits, flags as two hex digits, then the escaped
        // name, tab-separated.
        std::printf("%" PRIu64 "\t%" PRIu64 "\t%08" PRIx32 "\t%02x\t%s\n", item.size,
                    item.packed_size, item.crc, static_cast<unsigned>(item.flags),
                    EscapeControls(item.name).c_str());
    }
    return archive.error;
}

std::uint32_t comment_command(const std::string& path) {
    zipmore::zip archive(path);
    if (archive.error == 0) {
        archive.read_directory();
    }
    // The comment is written raw, neither escaped nor ended with a newline.
    std::fwrite(archive.comment.data(), 1, archive.comment.size(), stdout);
    return archive.error;
}

std::uint32_t test_command(const std::string& path) {
    zipmore::task job;
    job.reset();
    job.password = password_for(path);
    // action_memory decodes every entry without writing files.
    job.default_action = zipmore::action_memory;
    entry_lines lines(stdout, true);
    job.on_event = [&lines](int event, zipmore::task& t, void* subject) {
        lines.handle(event, t, subject);
    };
    return job.run(path, "");
}

std::uint32_t cat_command(const std::string& path, const std::string& name) {
    zipmore::task job;
    job.reset();
    job.password = password_for(path);
    bool found = false;
    job.on_event = [&](int event, zipmore::task&, void* subject) {
        if (event != zipmore::event_entry) {
            return;
        }
        auto* work = static_cast<zipmore::zip_entry*>(subject);
        // Compares the converted name, with '/' separators; every entry of that name is written in
        // turn.
        if (work->name == name) {
            work->action = zipmore::action_memory;
            found = true;
        }
    };
    job.on_data = [](zipmore::task& t, zipmore::zip_entry*, const std::uint8_t* bytes,
                     std::size_t count) {
        // Only the first failed write is kept; later ones leave t.error as it is.
        if (const std::uint32_t code = write_all(bytes, count); code != 0 && t.error == 0) {
            t.error = code;
        }
    };
    const std::uint32_t result = job.run(path, "");
    // A failed run returns its own code, so the missing-entry message appears only after a
    // successful run.
    if (result == 0 && !found) {
        std::fprintf(stderr, "zipmore: %s holds no entry named \"%s\"\n", path.c_str(),
                     name.c_str());
        return zipmore::error_file_not_found;
    }
    return result;
}

std::uint32_t extract_command(const std::string& path, const std::string& directory) {
    zipmore::task job;
    job.reset();
    job.password = password_for(path);
    job.default_action = zipmore::action_file;
    // The same prefix goes to run and to entry_lines, which strips it before printing.
    const std::string prefix = absolute_folder(directory);
    entry_lines lines(stderr, false, prefix);
    job.on_event = [&lines](int event, zipmore::task& t, void* subject) {
        lines.handle(event, t, subject);
    };
    return job.run(path, prefix);
}

}  // namespace zipmore_tool
