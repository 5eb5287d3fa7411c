// Telling pictures apart by their first bytes, and reading them from files.
#include "platform/pictures/picture_file.h"

#include "platform/metafile/emf_metafile.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/jpeg_decoder.h"
#include "platform/pictures/large_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace platform {
namespace {

// The start-of-image marker, then the first marker of any kind.
constexpr std::array<std::uint8_t, 3> kJpegStart = {0xFF, 0xD8, 0xFF};
// The key that opens a placeable Windows metafile's header, little-endian.
constexpr std::array<std::uint8_t, 4> kPlaceableKey = {0xD7, 0xCD, 0xC6, 0x9A};
// More is not a picture a pack or a desktop could use.
constexpr off_t kMaxPictureFileSize = off_t{1} << 30;

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> data, const std::array<std::uint8_t, N>& prefix) {
    return data.size() >= N && std::memcmp(data.data(), prefix.data(), N) == 0;
}

[[noreturn]] void RefuseWithErrno() {
    throw PictureError(std::strerror(errno));
}

// Closes the descriptor on every path out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// The bytes of a file, in memory that is not cleared first (the read overwrites all of it) and
// that large pages may back.
struct FileBytes {
    LargeMemory data;
    std::size_t size = 0;

    std::span<const std::uint8_t> bytes() const { return {data.get(), size}; }
};

// The file opened for reading once it is known to be a regular file of a picture's size.
FileDescriptor OpenRegularFile(const std::string& path, std::size_t& size) {
    // Non-blocking, so that a FIFO given by mistake is refused instead of waiting for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        RefuseWithErrno();
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        RefuseWithErrno();
    }
    if (S_ISDIR(status.st_mode)) {
        throw PictureError("is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        throw PictureError("is not a regular file");
    }
    if (status.st_size > kMaxPictureFileSize) {
        throw PictureError("is larger than 1 GB, more than any picture");
    }
    size = static_cast<std::size_t>(status.st_size);
    return file;
}

FileBytes ReadRegularFile(const std::string& path) {
    FileBytes contents;
    const FileDescriptor file = OpenRegularFile(path, contents.size);
    contents.data = AllocateLargeMemory(contents.size);
    if (contents.data == nullptr) {
        throw PictureError("is larger than the memory left for it");
    }
    std::size_t done = 0;
    while (done < contents.size) {
        const ssize_t count = ::read(file.get(), contents.data.get() + done, contents.size - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            RefuseWithErrno();
        }
        if (count == 0) {
            contents.size = done;  // the file shrank while being read
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return contents;
}

}  // namespace

Picture PictureFromBytes(std::span<const std::uint8_t> data, QSize cover) {
    if (StartsWith(data, kJpegStart)) {
        return DecodeJpeg(data, cover);
    }
    if (metafile::EmfMetafile::isEnhanced(data) || StartsWith(data, kPlaceableKey)) {
        return Picture(Metafile::load(data));
    }
    throw PictureError("not a JPEG or metafile picture");
}

// A JPEG file is handed to the decoder open, so that it reads the file a piece at a time.
Picture LoadPictureFile(const std::string& path, QSize cover, Decoding decoding) {
    if (decoding == Decoding::WhileDrawing) {
        std::size_t size = 0;
        FileDescriptor file = OpenRegularFile(path, size);
        std::array<std::uint8_t, kJpegStart.size()> start{};
        if (::pread(file.get(), start.data(), start.size(), 0) ==
                static_cast<ssize_t>(start.size()) &&
            start == kJpegStart) {
            std::FILE* stream = ::fdopen(file.get(), "rb");
            if (stream == nullptr) {
                RefuseWithErrno();
            }
            file.release();
            return DecodeJpegWhileDrawing(stream, cover);
        }
    }
    return PictureFromBytes(ReadRegularFile(path).bytes(), cover);
}

}  // namespace platform
