// Reads an archive's directory from arbitrary bytes and extracts every entry to memory, once
// without and once with a password: no input may crash, hang or allocate without bound.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zipmore/task.h"

namespace {

// One file name per fuzzing process; the file lives for one input.
const std::string& TemporaryPath() {
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        return std::string(folder ? folder : "/tmp") + "/fuzz_zip_read." +
               std::to_string(::getpid()) + ".zip";
    }();
    return path;
}

bool WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        return false;
    }
    const bool written = std::fwrite(data, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

void ExtractAll(const std::string& path, const std::string& password) {
    zipmore::task job;
    job.reset();
    job.password = password;
    job.default_action = zipmore::action_memory;
    std::uint64_t delivered = 0;
    job.on_data = [&delivered](zipmore::task&, zipmore::zip_entry*, const std::uint8_t* bytes,
                               std::size_t count) {
        // Touch every byte so that a read past a chunk shows up under the sanitizer.
        for (std::size_t i = 0; i < count; ++i) {
            delivered += bytes[i];
        }
    };
    job.run(path, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = TemporaryPath();
    if (!WriteInput(path, data, size)) {
        return 0;
    }
    {
        zipmore::zip archive(path);
        archive.read_directory();
    }
    ExtractAll(path, "");
    ExtractAll(path, "secret");
    std::remove(path.c_str());
    return 0;
}
