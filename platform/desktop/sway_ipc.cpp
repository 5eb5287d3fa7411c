// The IPC protocol's framing: a magic text, the payload's length and the message type, then the
// payload; a reply comes framed the same way.
#include "platform/desktop/sway_ipc.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform::desktop {
namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
// 6 magic bytes, then a 32-bit length and a 32-bit type: a 14-byte header.
constexpr std::size_t kHeaderSize = sizeof kMagic + 2 * sizeof(std::uint32_t);
// The limit applies to each wait for more reply bytes, not to the reply as a whole.
constexpr int kReplyTimeoutMs = 5000;
// 1 MiB. A header that announces a longer payload is treated as no reply, before a buffer of that
// size is made.
constexpr std::uint32_t kLargestReply = 1 << 20;

class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

bool Connect(const Socket& socket, const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating NUL, so a path of its full size is refused instead
    // of being cut short.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    // The copy includes the NUL.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // With MSG_NOSIGNAL, a peer that has closed makes send fail instead of raising SIGPIPE in
        // this process. Short writes go round the loop until every byte is sent.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        pollfd waiting{fd, POLLIN, 0};
        // A timeout and a failed poll both give false, and whatever part of the reply arrived is
        // dropped.
        if (::poll(&waiting, 1, kReplyTimeoutMs) <= 0) {
            return false;
        }
        const ssize_t n = ::recv(fd, buffer + done, size - done, 0);
        // A result of 0 means the compositor closed the connection before the full count arrived.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Message(std::uint32_t type, const std::string& payload) {
    std::string bytes(kMagic, sizeof kMagic);
    // The length and the type are appended from memory, so they go out in host byte order.
    const auto length = static_cast<std::uint32_t>(payload.size());
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(&type), sizeof type);
    return bytes + payload;
}

// The reply's payload; empty when none arrived in time or it is not a reply of this protocol.
std::string ReadReply(int fd) {
    char header[kHeaderSize];
    if (!ReadAll(fd, header, sizeof header) || std::memcmp(header, kMagic, sizeof kMagic) != 0) {
        return "";
    }
    std::uint32_t length = 0;
    std::memcpy(&length, header + sizeof kMagic, sizeof length);
    if (length > kLargestReply) {
        return "";
    }
    std::string payload(length, '\0');
    // A payload cut short is reported as empty, the same as no reply.
    return ReadAll(fd, payload.data(), length) ? payload : std::string();
}

}  // namespace

std::string AnnouncedSwaySocket() {
    const char* announced = std::getenv("SWAYSOCK");
    // An unset SWAYSOCK gives an empty path.
    return announced != nullptr ? announced : "";
}

SwayReply SwayRequest(const std::string& socketPath, std::uint32_t type,
                      const std::string& payload) {
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0 || !Connect(socket, socketPath)) {
        // The reply's first field is the payload and its second the error text.
        return SwayReply{"", "the compositor's IPC socket " + socketPath + " does not answer"};
    }
    if (!WriteAll(socket.fd(), Message(type, payload))) {
        return SwayReply{"", "the compositor's IPC socket closed"};
    }
    // An empty payload with an empty error means the request was sent but no valid reply came back
    // in time.
    return SwayReply{ReadReply(socket.fd()), ""};
}

}  // namespace platform::desktop
