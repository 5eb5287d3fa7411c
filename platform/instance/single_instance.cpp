// The running program's socket: claiming it under the start-up lock, handing off to an
// earlier start, and answering requests.
#include "platform/instance/single_instance.h"

#include "platform/instance/peer_credentials.h"
#include "platform/instance/program_socket.h"
#include "platform/instance/remote_protocol.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QLocalSocket>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// A second start never waits longer than this for the running program.
constexpr auto kHandOffTimeout = std::chrono::seconds(2);
constexpr auto kRetryPause = std::chrono::milliseconds(20);
// A peer that connects and sends no full line is dropped after this.
constexpr int kRequestPatienceMs = 5000;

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

}  // namespace

SingleInstance::SingleInstance(std::string folder) : folder_(std::move(folder)) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptPending);
}

SingleInstance::~SingleInstance() {
    server_.close();
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

// The lock, held for the program's whole run, decides who is the running program: the kernel
// lets it go when the holder ends in any way, so a socket left by a killed program is known to
// be stale. A start that finds the lock held talks to the holder, retrying while the holder is
// still setting up its socket, and gives up at the deadline.
bool SingleInstance::claim() {
    MakePrivateFolder(folder_);
    lockFd_ = OpenLockFile(folder_ + kLockName);
    const auto deadline = std::chrono::steady_clock::now() + kHandOffTimeout;
    while (!TakeLock(lockFd_)) {
        if (handOff(deadline) || std::chrono::steady_clock::now() >= deadline) {
            ::close(lockFd_);
            lockFd_ = -1;
            return false;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    listen();
    return true;
}

void SingleInstance::listen() {
    const QString path = QString::fromStdString(folder_ + kSocketName);
    QLocalServer::removeServer(path);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(path)) {
        throw std::runtime_error("Cannot listen on the socket " + path.toStdString() + ": " +
                                 server_.errorString().toStdString() + ".");
    }
}

// True when the running program was reached and sent "show"; its answer is awaited until the
// deadline but not required, so that a hung program cannot hold this start.
bool SingleInstance::handOff(std::chrono::steady_clock::time_point deadline) const {
    ProgramConnection connection(folder_ + kSocketName);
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
    acceptPending();
}

// Connections wait in the server's queue until there is a handler.
void SingleInstance::acceptPending() {
    if (!handler_) {
        return;
    }
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
        if (!PeerIsThisUser(static_cast<int>(peer->socketDescriptor()))) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        watch(peer);
    }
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
            [this, peer, patience] { answer(peer, patience); });
}

void SingleInstance::answer(QLocalSocket* peer, QTimer* patience) {
    if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > static_cast<qint64>(kLongestRequestLine)) {
            peer->abort();
            peer->deleteLater();
        }
        return;
    }
    // One request per connection: later bytes are ignored, and the handler, which may run the
    // event loop, is never entered twice for the same peer.
    disconnect(peer, &QLocalSocket::readyRead, this, nullptr);
    patience->stop();
    std::string line = peer->readLine(kLongestRequestLine + 2).toStdString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    const QPointer<QLocalSocket> guarded(peer);
    const std::string reply = answerTo(line);
    if (guarded.isNull()) {
        return;
    }
    peer->write(QByteArray::fromStdString(OneLine(reply) + "\n"));
    peer->flush();
    peer->disconnectFromServer();
}

std::string SingleInstance::answerTo(const std::string& line) const {
    if (!IsKnownRequest(line)) {
        return ErrorAnswer("unknown request: " + RequestName(line));
    }
    try {
        return handler_(line);
    } catch (const std::exception& error) {
        return ErrorAnswer(error.what());
    }
}

}  // namespace platform
