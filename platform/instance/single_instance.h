// One running program per user: the first start listens on a local socket in the private runtime
// folder, a later start hands its "show" over to it and ends. The same socket carries the remote
// requests of tintwallctl.
#pragma once

#include "platform/instance/remote_protocol.h"
#include "platform/system/private_folder.h"

#include <QtCore/QFileSystemWatcher>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

class QLocalSocket;
class QSocketNotifier;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // Answers a known request (see remote_protocol.h). An exception it throws is answered as an
    // error with its text.
    using Handler = std::function<RemoteAnswer(const RemoteRequest& request)>;

    // What claim() found.
    enum class Claim {
        // This process is the running program and listens from now on.
        Running,
        // Another program runs and was handed "show" with this process's activation token.
        HandedOver,
        // Another program holds the lock but could not be reached within 2 s: its socket is
        // missing or it takes no connections.
        NotReached,
    };

    // The most connections answered at once. Each holds a file descriptor until its request is
    // answered; a further one is answered "error busy" and closed at once, so that a flood of
    // clients can never use up the program's descriptors.
    static constexpr std::size_t kMostOpenPeers = 32;

    explicit SingleInstance(std::string folder = RuntimeFolder());
    ~SingleInstance() override;

    // Needs the application object. A start that is not Running ends with exit code -1. Throws
    // std::runtime_error naming the folder or file when the runtime folder is not private or the
    // socket cannot be set up.
    Claim claim();
    // Answers each request line from a peer of the same user through `handler`; peers of other
    // users are dropped unanswered, unknown requests answered with an error. The handler runs
    // from the event loop, never inside a socket's signal, and may let the event loop run (it may
    // then be called again); a request whose client has gone before it runs is not run.
    void serve(Handler handler);

  private:
    // Binds a fresh socket at the socket's path, in place of whatever is there, and listens.
    void listen();
    void closeListener();
    bool handOff(std::chrono::steady_clock::time_point deadline) const;
    void acceptPending();
    void pauseAccepting();
    void admit(int fd);
    // Listens anew when the socket file was removed or replaced.
    void checkSocketFile();
    void watchFolder();
    void watch(QLocalSocket* peer);
    void takeRequest(QLocalSocket* peer, QTimer* patience);
    void run(const QPointer<QLocalSocket>& peer, const std::string& line);
    std::string answerTo(const std::string& line) const;
    std::string socketPath() const;

    std::string folder_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    std::string listenProblem_;
    QSocketNotifier* acceptNotifier_ = nullptr;
    QTimer acceptPause_;
    QTimer socketCheck_;
    QFileSystemWatcher folderWatch_;
    std::size_t openPeers_ = 0;
    Handler handler_;
};

}  // namespace platform
