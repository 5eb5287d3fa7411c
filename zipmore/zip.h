// An open zip archive: its comment and its central directory, read without touching the entries'
// data. The extraction steps of a task's run live here too, because they share the archive's
// two buffers and its decryption state; they stay private to the archive and its task.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zipmore/file.h"

namespace zipmore {

class task;
class inflate_stream;
struct aes_state;

// Kind bits of `entry::flags`.
inline constexpr std::uint8_t kind_stored = 0x01;
inline constexpr std::uint8_t kind_deflated = 0x02;
inline constexpr std::uint8_t kind_deflate64 = 0x04;
inline constexpr std::uint8_t kind_traditional = 0x08;
inline constexpr std::uint8_t kind_aes_mask = 0x30;  // AES strength 1..3 times 16

// One directory entry as a caller sees it. Names are UTF-8 and use "/" between folders.
struct entry {
    std::string name;
    std::uint64_t size = 0;
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    std::uint8_t attributes = 0;  // low byte of the external attributes: DOS bits
    std::uint8_t action = 0;      // set by a task run on its working copy
    std::uint8_t flags = 0;       // kind bits
};

// A central-directory entry: the record plus what extraction needs.
struct zip_entry : entry {
    std::uint32_t crc = 0;
    std::uint64_t packed_size = 0;    // includes any encryption header and authentication code
    std::uint64_t offset = 0;         // of the local header
    std::uint16_t general_flags = 0;  // general-purpose bits of the central header
    std::string stored_name;          // the name's bytes as the central header holds them
};

class zip : public file {
  public:
    static constexpr std::size_t buffer_size = 65535;

    // Opens the archive for reading; a failure shows only in `error`. Reads nothing yet.
    explicit zip(const std::string& path);
    ~zip();

    // Fills `comment` and `entries`, all or nothing, and returns the sum of the uncompressed
    // sizes (0 when no directory was read). A file without an end record sets `error` to
    // error_not_zip_archive, a directory that cannot be trusted to error_archive_damaged.
    std::uint64_t read_directory();

    std::string comment;
    std::vector<zip_entry> entries;

  private:
    friend class task;

    std::uint64_t read_entries(std::uint64_t offset, std::uint64_t count);

    // Steps of an extraction run.
    void extract_entries(const std::string& prefix);
    void extract_to_memory(const zip_entry& stored, zip_entry& work);
    std::uint32_t extract_to_file(const zip_entry& stored, zip_entry& work, int folder,
                                  const std::string& leaf);
    void read_entry_data(const zip_entry& stored, zip_entry& work, file* output);
    // Fails the entry when its CRC or its produced size differ from the directory's.
    void check_entry(const zip_entry& stored, const zip_entry& work);
    void copy_data(zip_entry& work, file* output);
    void inflate_data(zip_entry& work, file* output);
    // Positions the file at the entry's data, checks any password; the data's length.
    std::uint64_t begin_data(zip_entry& work);
    bool skip_local_header(const zip_entry& work);
    // Hands one chunk on; false when the entry must stop.
    bool deliver(zip_entry& work, const std::uint8_t* bytes, std::size_t count);
    void decrypt_chunk(zip_entry& work, std::uint8_t* bytes, std::size_t count);
    void end_data(zip_entry& work);
    // Sets the running task's error unless the entry already has one.
    void fail_entry(std::uint32_t code);
    bool entry_failed() const;
    bool read_exact(std::uint8_t* bytes, std::size_t count);
    // The file action for one entry: folders, the file, its time and attributes; the code.
    std::uint32_t write_entry(const zip_entry& stored, zip_entry& work);
    // Read and check the encryption header; each returns the bytes it adds to the data.
    std::uint64_t check_traditional_header(zip_entry& work);
    std::uint64_t check_aes_header(zip_entry& work);

    std::unique_ptr<std::uint8_t[]> in_buffer;
    std::unique_ptr<std::uint8_t[]> out_buffer;
    std::unique_ptr<inflate_stream> inflater;
    std::array<std::uint32_t, 3> keys{};
    std::unique_ptr<aes_state> aes_context;
    task* running_task = nullptr;
    // The destination prefix of the run: the caller's folder, trusted as it is.
    std::string prefix_;
    // The file's size when the directory was read; no entry may start beyond it.
    std::uint64_t file_size_ = 0;
    // Where the current entry's encrypted data end, so the AES code can be found after them.
    std::uint64_t data_end_ = 0;
};

}  // namespace zipmore
