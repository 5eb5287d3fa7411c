// The bottom layer of the zip library: an open file that remembers its last error, and the free
// functions on files, folders and path strings that the archive reader and the tasks rely on.
// Paths use "/" as the separator; a root is "/" and a relative path has none.
#pragma once

#include <cstdint>
#include <string>

#include "zipmore/codes.h"

namespace zipmore {

// Open-mode words: bits 0-3 access (0 read, 1 write, 2 both), bits 4-7 sharing (ignored here),
// bit 8 create (replacing any existing file).
inline constexpr unsigned mode_read_existing = 16;
inline constexpr unsigned mode_write_create = 273;
inline constexpr unsigned mode_write_existing = 49;

// Seek origins.
inline constexpr int seek_start = 0;
inline constexpr int seek_current = 1;
inline constexpr int seek_end = 2;

// DOS attribute bits as archives store them, and the "normal" value that clears them.
inline constexpr std::uint32_t attribute_read_only = 0x01;
inline constexpr std::uint32_t attribute_hidden = 0x02;
inline constexpr std::uint32_t attribute_system = 0x04;
inline constexpr std::uint32_t attribute_directory = 0x10;
inline constexpr std::uint32_t attribute_archive = 0x20;
inline constexpr std::uint32_t attribute_normal = 0x80;

using file_handle = int;
inline constexpr file_handle invalid_handle = -1;

// An open file. Every failing operation stores its code in `error`, replacing an earlier one;
// only a new open clears it. A path that ends with "/" opens the folder itself.
class file {
  public:
    file(const std::string& path, unsigned mode);
    // Takes over a descriptor opened elsewhere.
    explicit file(file_handle adopted) : handle(adopted) {}
    ~file();
    file(const file&) = delete;
    file& operator=(const file&) = delete;

    // Opens `path` with a mode word; on failure `handle` is invalid and `error` holds the code.
    void open(const std::string& path, unsigned mode);
    // Releases the handle when one is open.
    void close();

    // New position, or -1 on failure.
    std::int64_t seek(std::int64_t offset, int origin);
    // Bytes read (fewer at end of file, 0 at its end), or -1 on failure.
    std::int64_t read(void* buffer, std::int64_t count);
    // Bytes written, or -1 on failure.
    std::int64_t write(const void* buffer, std::int64_t count);
    // Size in bytes, or -1 on failure.
    std::int64_t size();
    // Stores a DOS date and time, taken as local time, as the last-write time.
    void set_time(std::uint16_t date, std::uint16_t time);

    file_handle handle = invalid_handle;
    std::uint32_t error = 0;
};

// Text of a failure code, without line breaks, full stops, quotes or angle brackets; empty for a
// code the table does not know.
std::string system_message(std::uint32_t code);

// Applies DOS attribute bits; on this platform only read-only has an effect.
std::uint32_t set_attributes(const std::string& path, std::uint32_t attributes);
// Clears read-only and removes the file; the code is the removal's.
std::uint32_t file_delete(const std::string& path);

// Called after each copied block with the source's size and the bytes copied so far; returning
// false cancels the copy (code 1223).
using copy_progress = bool (*)(std::int64_t total, std::int64_t copied, void* context);
// Copies `source` over `target` through a temporary file beside the target, so that a failed
// copy leaves any existing target untouched. The copy gets mode 0644 less the umask, whatever
// the source's mode.
std::uint32_t file_copy(const std::string& source, const std::string& target,
                        copy_progress progress = nullptr, void* context = nullptr);

// Creates one folder; a non-empty template lends its permission bits.
std::uint32_t make_directory(const std::string& path, const std::string& template_path);
// Creates every missing folder of the path's folder part; 161 for a path without a root.
std::uint32_t make_directories(const std::string& path);
bool is_directory(const std::string& path);

// "/" for an absolute path, empty for a relative one.
std::string path_root(const std::string& path);
// The part after the root up to and including its last "/"; empty when there is none.
std::string path_directory(const std::string& path);
// From the last "." to the end, lower-cased; empty without a dot.
std::string extension(const std::string& name);

// Start-up probe: enables the copy with progress reports and the setting of folder times.
void detect_platform();
// Whether the probe found the extended services.
bool has_extended_copy();

}  // namespace zipmore
