// Connecting to the running program's socket and exchanging one request and one answer.
#include "platform/instance/request_client.h"

#include "platform/instance/peer_credentials.h"
#include "platform/instance/program_socket.h"
#include "platform/instance/remote_protocol.h"
#include "platform/system/private_folder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// The pause between connect attempts while the listener's queue is full.
constexpr auto kBusyRetry = std::chrono::milliseconds(20);

int MillisecondsUntil(Deadline deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Clamped to 0 so that a passed deadline makes poll return at once; a negative timeout would
    // make it wait without limit.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Waits for `events` on `fd` until the deadline; false when the deadline passed first.
bool WaitFor(int fd, short events, Deadline deadline) {
    // After EINTR the wait is repeated with the remaining time recomputed, so a signal does not
    // stretch it past the deadline.
    for (;;) {
        pollfd waiting{fd, events, 0};
        const int ready = ::poll(&waiting, 1, MillisecondsUntil(deadline));
        if (ready > 0) {
            return true;
        }
        // A timeout (0) or any error other than EINTR ends the wait with false.
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

}  // namespace

ProgramConnection::ProgramConnection(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit together with its terminating NUL. A longer one leaves outcome_ at
    // NobodyListens without creating a socket.
    if (socketPath.size() >= sizeof address.sun_path) {
        return;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    // Non-blocking, so connect, send and recv never block; all waiting goes through WaitFor's
    // poll.
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) {
        return;
    }
    // A local connect never waits: it succeeds, or fails with EAGAIN when the listener's queue is
    // full because it does not accept (stopped or hung).
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        outcome_ = Outcome::Connected;
    } else if (errno == EAGAIN) {
        outcome_ = Outcome::Busy;
    }
}

ProgramConnection::~ProgramConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool ProgramConnection::listenerIsThisUser() const {
    // When no socket was created, fd_ is -1, and PeerIsThisUser answers false for it.
    return PeerIsThisUser(fd_);
}

bool ProgramConnection::sendLine(const std::string& line, Deadline deadline) {
    const std::string bytes = line + "\n";
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!WaitFor(fd_, POLLOUT, deadline)) {
            return false;
        }
        // MSG_NOSIGNAL makes a closed peer an error return instead of raising SIGPIPE.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // An interrupted or would-block send goes back to waiting rather than failing.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> ProgramConnection::readLine(Deadline deadline) {
    std::string line;
    // Gives up once more than kLongestRequestLine bytes have arrived without a newline. Bytes
    // after the newline are dropped with the buffer.
    while (line.size() <= kLongestRequestLine) {
        if (!WaitFor(fd_, POLLIN, deadline)) {
            return std::nullopt;
        }
        char chunk[256];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        line.append(chunk, static_cast<std::size_t>(n));
        if (const std::size_t end = line.find('\n'); end != std::string::npos) {
            return line.substr(0, end);
        }
    }
    return std::nullopt;
}

std::optional<std::string> SendRequest(const std::string& folder, const std::string& line,
                                       std::chrono::milliseconds timeout) {
    MakePrivateFolder(folder);
    // One deadline covers the whole exchange: busy retries, sending and reading all share
    // `timeout`.
    const Deadline deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The folder and the name are joined without a separator, so `folder` must already end
        // with one.
        ProgramConnection connection(folder + kSocketName);
        if (connection.outcome() == ProgramConnection::Outcome::NobodyListens) {
            // nullopt is kept for "nobody listens"; every failure after a connection throws
            // instead.
            return std::nullopt;
        }
        if (connection.outcome() == ProgramConnection::Outcome::Connected) {
            // Checked before anything is sent, so a request never reaches a listener running as
            // another user.
            if (!connection.listenerIsThisUser()) {
                throw std::runtime_error("The socket in " + folder +
                                         " belongs to another user; it is not used.");
            }
            if (!connection.sendLine(line, deadline)) {
                throw std::runtime_error("Tintwall does not take the request.");
            }
            if (auto answer = connection.readLine(deadline)) {
                return answer;
            }
            throw std::runtime_error(
                "Tintwall gave no answer: it closed the connection or took longer "
                "than " +
                std::to_string(timeout.count()) + " ms.");
        }
        // Busy retries every 20 ms until the deadline, so a 1000 ms timeout allows about 50
        // attempts.
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("Tintwall does not take connections: it may be hung.");
        }
        std::this_thread::sleep_for(kBusyRetry);
    }
}

}  // namespace platform
