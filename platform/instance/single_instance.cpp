// The running program's socket: claiming it under the start-up lock, handing off to an
// earlier start, and answering requests.
#include "platform/instance/single_instance.h"

#include "platform/instance/peer_credentials.h"
#include "platform/instance/program_socket.h"
#include "platform/instance/remote_protocol.h"

#include <QtCore/QSocketNotifier>
#include <QtNetwork/QLocalSocket>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// A second start never waits longer than this for the running program.
constexpr auto kHandOffTimeout = std::chrono::seconds(2);
constexpr auto kRetryPause = std::chrono::milliseconds(20);
// A peer that connects and sends no full line is dropped after this.
constexpr int kRequestPatienceMs = 5000;
// Connections the kernel keeps waiting for us to accept.
constexpr int kListenBacklog = 64;
// When no descriptor is left to accept with, accepting rests this long (the waiting clients stay
// queued) instead of spinning on the listener.
constexpr int kAcceptPauseMs = 100;
// How often the socket file is looked at; one removed or replaced is made anew.
// While the socket cannot be made anew, or the folder cannot be watched, it is looked at this
// often.
constexpr int kSocketRetryMs = 1000;

// The start-up lock; opened without following a link, and not handed to programs we start (a
// wallpaper program left running would otherwise hold it after we end).
int OpenLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("Cannot open the lock file " + path + ": " + std::strerror(errno) +
                                 ".");
    }
    return fd;
}

bool TakeLock(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

[[noreturn]] void ThrowListenError(const std::string& path, int error, int fd) {
    if (fd >= 0) {
        ::close(fd);
    }
    throw std::runtime_error("Cannot listen on the socket " + path + ": " + std::strerror(error) +
                             ".");
}

// A listening socket at `path`, which replaces whatever was there; readable by this user only
// (the private folder already keeps everyone else out).
int OpenListener(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        ThrowListenError(path, ENAMETOOLONG, -1);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        ThrowListenError(path, errno, -1);
    }
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, kListenBacklog) != 0) {
        ThrowListenError(path, errno, fd);
    }
    return fd;
}

// Answers a connection that is not taken and closes it; never waits.
void RefuseBusy(int fd) {
    const std::string answer =
        RemoteAnswer::Failed("busy: " + std::to_string(SingleInstance::kMostOpenPeers) +
                             " requests are open; try again")
            .line() +
        "\n";
    [[maybe_unused]] const ssize_t sent =
        ::send(fd, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::close(fd);
}

}  // namespace

SingleInstance::SingleInstance(std::string folder) : folder_(std::move(folder)) {
    acceptPause_.setSingleShot(true);
    connect(&acceptPause_, &QTimer::timeout, this, [this] {
        if (acceptNotifier_ != nullptr) {
            acceptNotifier_->setEnabled(true);
        }
    });
    connect(&socketCheck_, &QTimer::timeout, this, &SingleInstance::checkSocketFile);
    connect(&folderWatch_, &QFileSystemWatcher::directoryChanged, this,
            &SingleInstance::checkSocketFile);
}

SingleInstance::~SingleInstance() {
    closeListener();
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

std::string SingleInstance::socketPath() const {
    return folder_ + kSocketName;
}

// The lock, held for the program's whole run, decides who is the running program: the kernel
// lets it go when the holder ends in any way, so a socket left by a killed program is known to
// be stale. A start that finds the lock held talks to the holder, retrying while the holder is
// still setting up its socket, and gives up at the deadline.
SingleInstance::Claim SingleInstance::claim() {
    MakePrivateFolder(folder_);
    lockFd_ = OpenLockFile(folder_ + kLockName);
    const auto deadline = std::chrono::steady_clock::now() + kHandOffTimeout;
    while (!TakeLock(lockFd_)) {
        const bool handedOver = handOff(deadline);
        if (handedOver || std::chrono::steady_clock::now() >= deadline) {
            ::close(lockFd_);
            lockFd_ = -1;
            return handedOver ? Claim::HandedOver : Claim::NotReached;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    listen();
    watchFolder();
    return Claim::Running;
}

void SingleInstance::listen() {
    const std::string path = socketPath();
    const int fd = OpenListener(path);
    // Connections that reached the old socket are still answered before it goes.
    acceptPending();
    closeListener();
    listenFd_ = fd;
    struct stat made {};
    if (::fstatat(AT_FDCWD, path.c_str(), &made, AT_SYMLINK_NOFOLLOW) == 0) {
        socketDevice_ = made.st_dev;
        socketInode_ = made.st_ino;
    }
    acceptNotifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    acceptNotifier_->setEnabled(static_cast<bool>(handler_));
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptPending);
}

void SingleInstance::closeListener() {
    delete acceptNotifier_;
    acceptNotifier_ = nullptr;
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
    }
}

void SingleInstance::checkSocketFile() {
    struct stat now {};
    if (::lstat(socketPath().c_str(), &now) == 0 && now.st_dev == socketDevice_ &&
        now.st_ino == socketInode_) {
        return;
    }
    try {
        listen();
        listenProblem_.clear();
        watchFolder();
    } catch (const std::exception& error) {
        // Tried again shortly; said once.
        socketCheck_.start(kSocketRetryMs);
        if (listenProblem_ != error.what()) {
            listenProblem_ = error.what();
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
}

// The kernel tells of every change in the folder, so that an idle program does not wake to look;
// where it cannot (the folder went, no watches left), the socket is looked at every second.
void SingleInstance::watchFolder() {
    if (folderWatch_.directories().isEmpty() &&
        !folderWatch_.addPath(QString::fromStdString(folder_))) {
        socketCheck_.start(kSocketRetryMs);
        return;
    }
    socketCheck_.stop();
}

// True when the running program was reached and sent "show"; its answer is awaited until the
// deadline but not required, so that a hung program cannot hold this start.
bool SingleInstance::handOff(std::chrono::steady_clock::time_point deadline) const {
    ProgramConnection connection(socketPath());
    if (connection.outcome() != ProgramConnection::Outcome::Connected ||
        !connection.listenerIsThisUser()) {
        return false;
    }
    if (connection.sendLine(ShowRequestLine(), deadline)) {
        connection.readLine(deadline);
    }
    return true;
}

void SingleInstance::serve(Handler handler) {
    handler_ = std::move(handler);
    if (acceptNotifier_ != nullptr) {
        acceptNotifier_->setEnabled(true);
    }
    acceptPending();
}

// Connections wait in the kernel's queue until there is a handler. Running out of descriptors
// (ours or the system's) is passing: the listener stays, and accepting rests a moment.
void SingleInstance::acceptPending() {
    if (!handler_ || listenFd_ < 0) {
        return;
    }
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            admit(fd);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;
        }
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            pauseAccepting();
        }
        return;
    }
}

void SingleInstance::pauseAccepting() {
    if (acceptNotifier_ != nullptr) {
        acceptNotifier_->setEnabled(false);
    }
    acceptPause_.start(kAcceptPauseMs);
}

void SingleInstance::admit(int fd) {
    if (!PeerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    if (openPeers_ >= kMostOpenPeers) {
        RefuseBusy(fd);
        return;
    }
    auto* peer = new QLocalSocket(this);
    if (!peer->setSocketDescriptor(fd)) {
        delete peer;
        ::close(fd);
        return;
    }
    ++openPeers_;
    connect(peer, &QObject::destroyed, this, [this] { --openPeers_; });
    watch(peer);
}

void SingleInstance::watch(QLocalSocket* peer) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    auto* patience = new QTimer(peer);
    patience->setSingleShot(true);
    connect(patience, &QTimer::timeout, peer, [peer] {
        peer->abort();
        peer->deleteLater();
    });
    patience->start(kRequestPatienceMs);
    connect(peer, &QLocalSocket::readyRead, this,
            [this, peer, patience] { takeRequest(peer, patience); });
}

void SingleInstance::takeRequest(QLocalSocket* peer, QTimer* patience) {
    if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > static_cast<qint64>(kLongestRequestLine)) {
            peer->abort();
            peer->deleteLater();
        }
        return;
    }
    // One request per connection: later bytes are ignored, and the handler is never entered
    // twice for the same peer.
    disconnect(peer, &QLocalSocket::readyRead, this, nullptr);
    patience->stop();
    std::string line = peer->readLine(kLongestRequestLine + 2).toStdString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    // The handler lets events run, during which the client may go and its socket be deleted:
    // it runs after this signal of the socket has returned, never inside it.
    QMetaObject::invokeMethod(
        this, [this, guarded = QPointer<QLocalSocket>(peer), line] { run(guarded, line); },
        Qt::QueuedConnection);
}

void SingleInstance::run(const QPointer<QLocalSocket>& peer, const std::string& line) {
    if (peer.isNull() || peer->state() != QLocalSocket::ConnectedState) {
        return;
    }
    const std::string reply = answerTo(line);
    if (peer.isNull() || peer->state() != QLocalSocket::ConnectedState) {
        return;
    }
    peer->write(QByteArray::fromStdString(OneLine(reply) + "\n"));
    peer->flush();
    peer->disconnectFromServer();
}

std::string SingleInstance::answerTo(const std::string& line) const {
    const std::optional<RemoteRequest> request = ParseRequest(line);
    if (!request) {
        return RemoteAnswer::Failed("unknown request: " + RequestName(line)).line();
    }
    try {
        return handler_(*request).line();
    } catch (const std::exception& error) {
        return RemoteAnswer::Failed(error.what()).line();
    }
}

}  // namespace platform
